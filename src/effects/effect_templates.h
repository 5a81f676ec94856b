#pragma once
// The effects' object templates, animator controllers and shared materials, read from the data
// files of assets/effects/ so that a designer changes a look or a timing without touching code.
// A file holds any of three lists:
//
//   {"controllers": [{"name": "Rocket", "parameters": {"NotX": "trigger"}, "states": [...],
//                     "transitions": [...]}],
//    "materials": [{"name": "LightningMat", "texture": "Effect_Lightning", "scale": [1, 0.167]}],
//    "templates": [{"name": "RocketH{c}", "each": [{"c": "0", "color": "#e53935"}, ...],
//                   "animator": "Rocket", "components": {"AnimEventListener": {}},
//                   "children": [{"name": "Head", "sprite": {"name": "Effect_Rocket", ...}}]}]}
//
// A template with "each" is made once per entry, every "{key}" in its texts replaced by the
// entry's value (a text that is just "{key}" takes the value itself, so numbers can vary too).
// An entry that cannot be used is logged with its file and place and left out;
// the others are registered.

#include <string_view>

#include "engine/core/world.h"

namespace game {

// Reads every file of the resource folder and registers what it holds with `world`; returns
// the number of templates registered. Controllers come first, so any template may use any
// file's controller. A template whose name the game already builds in code is refused. A
// template entry is read when one of its objects is first asked for, so a problem with it is
// logged then, in the same words; an entry whose names are not plain, or clash, is read at once.
int RegisterEffectTemplates(engine::World& world, std::string_view folder = "effects");
// The same for the text of one file, every entry read at once.
int RegisterEffectText(engine::World& world, std::string_view file, std::string_view text);

}  // namespace game
