#pragma once

/// Refusals that the player is told about; `UITools::ShowToastByErrorCode` shows the text of "SC_" plus the code.
namespace kestrow::ErrorCode {

inline constexpr char GoldNotEnough[] = "10001";
inline constexpr char DiamondNotEnough[] = "10002";
inline constexpr char InvalidName[] = "10003";
inline constexpr char RepeatName[] = "10004";
inline constexpr char InvalidNameLen[] = "10005";
inline constexpr char EquipIsMaxStrengthen[] = "10006";
inline constexpr char EquipOverPlayerLevel[] = "10007";
inline constexpr char StrengthenStuffNotEnough[] = "10008";
inline constexpr char TransformLockNotEnough[] = "10009";
inline constexpr char TransformStuffNotEnough[] = "10010";
inline constexpr char CantLockAllTransform[] = "10011";
inline constexpr char PerksPointNotEnough[] = "10012";
inline constexpr char InvalidGiftCode[] = "10013";
inline constexpr char EnergyNotEnough[] = "10014";

}  // namespace kestrow::ErrorCode
