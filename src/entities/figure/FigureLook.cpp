/*
 * Reads a fighter's look from content; without a "Sprite" entry the sprite stays empty, as for a
 * layered hero.
 */
#include "entities/figure/FigureLook.h"

#include "engine/content/Content.h"
#include "hero/barber/CharacterVisuals.h"

FigureLook::FigureLook(const ContentNode& node) {
    if (node.Has("Sprite"))
        Sprite = node["Sprite"].Sprite();
    node.Read("Scale", Scale);
    node.Read("Flies", Flies);
    node.Read("Gender", Gender);
}
