#pragma once

/// Which entity of a side the AI prefers.
enum class TargetEntityState { HighestHPLoss, LowestHPLoss };
