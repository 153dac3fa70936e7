#pragma once

/// The keys of the enemies' blackboards.
namespace kestrow::ai_key {

// Whole numbers.
inline constexpr char kEnemyState[] = "enemyState";
inline constexpr char kFireState[] = "fireState";
inline constexpr char kBlood[] = "blood";
inline constexpr char kMagazine[] = "magCapital";

// Flags, 1 while they hold.
inline constexpr char kFrozen[] = "pause";
inline constexpr char kStunned[] = "ellectric";
inline constexpr char kHurt[] = "beHurtted";
inline constexpr char kDodging[] = "beHitted";

// Seconds that count down.
inline constexpr char kReloadTime[] = "reloadTime";
inline constexpr char kPutupTime[] = "putupTime";
inline constexpr char kAimTime[] = "aimTime";
inline constexpr char kFireRate[] = "fireRate";
inline constexpr char kPutdownTime[] = "putdownTime";
inline constexpr char kThrowTime[] = "throwTime";
inline constexpr char kHideTime[] = "hideTime";

}  // namespace kestrow::ai_key
