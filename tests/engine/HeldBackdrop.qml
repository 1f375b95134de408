import QtQuick
import engine.kit

// A picture large enough that the frames wait for it, for the tests of pictures drawn ahead.
Art { objectName: "heldBackdrop"; width: 480; height: 480; sprite: "ui/medallion" }
