/*
 * Reads the daily rewards from content when the catalog is built, and fails on an empty ladder or
 * an idle stack of the wrong kind.
 */
#include "liveops/daily/DailyCatalog.h"

#include "rewards/obtainables/ObtainableCatalog.h"
#include "rewards/obtainables/ResourceItems.h"

DailyCatalog::DailyCatalog() {
    const ContentNode file = Content::Load("liveops/daily.json");
    // The ladder reaches the game as title data, and is only checked here.
    if (ObtainableCatalog::ReadList(file["Ladder"]).empty())
        file["Ladder"].Fail("there must be a reward for at least one day");
    VideoChest = ObtainableCatalog::Read(file["VideoChest"]);
    IdleStack = ObtainableCatalog::Read(file["IdleStack"]);
    // The cast gives null for any other kind of reward.
    if (!IdleStack->As<ObtainableCurrencyItem>())
        file["IdleStack"].Fail("it must be gold or gems");
    // Comes after all the reads, the ladder's included.
    file.RejectUnreadFields();
}

const DailyCatalog& DailyCatalog::Get() {
    return Content::Catalog<DailyCatalog>();
}
