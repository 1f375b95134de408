#pragma once

/// The four lands of the campaign, three regions each, and the two bonus regions.
enum class AdventureRegion {
    HalfCompletion = -11,
    MaxCompletion = -10,
    Dodezi_1 = 0,
    Dodezi_2,
    Dodezi_3,
    Vuzez_1,
    Vuzez_2,
    Vuzez_3,
    Zado_1,
    Zado_2,
    Zado_3,
    Zozaro_1,
    Zozaro_2,
    Zozaro_3,
};
