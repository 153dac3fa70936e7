"""The loading window's hints, the offers that count towards a forced video, and what VIP brings."""

LOADING_HINTS = 8

# Placements of EPopAdsType: the skill re-roll and second pick, the health pack, the results, revive and level-up, the
# legend track's double reward, the stage skip and the re-roll of its skills.
COUNTED_OFFERS = (1, 2, 3, 18, 19, 20, 25, 26)
FORCED_OFFERS = (1, 2, 3, 4, 18, 19, 20, 25, 26)

# (VIPRewardType, text key, amount): diamonds a day, extra chest rewards, hours of idle gold a day, extra revives.
VIP_BENEFITS = ((1, "VipDiamonds", 30), (2, "VipSupply", 1), (3, "VipGold", 2), (4, "VipRevive", 1))
VIP_PACKS = (("VipWeek", 7), ("VipMonth", 30))


def tables():
    return {
        "CfgLoadingText": [{"id": n, "loadingText": f"LoadingHint{n}"} for n in range(1, LOADING_HINTS + 1)],
        "CfgIncentiveVideo": [
            {"id": offer, "countlist": int(offer in COUNTED_OFFERS), "showlist": 1} for offer in FORCED_OFFERS
        ],
        "CfgVipFunction": [
            {"id": kind, "describe": key, "subType": kind, "awardCount": amount} for kind, key, amount in VIP_BENEFITS
        ],
        "CfgVipPrice": [{"id": n, "vipName": key, "day": days} for n, (key, days) in enumerate(VIP_PACKS, 1)],
    }
