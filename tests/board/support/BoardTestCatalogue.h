#pragma once

#include <string>

// A small element catalogue for board tests: six colours, -2, -3, ice on the bottom layer (20), a TOP cover
// (18), sand (13), frosting (14), spawner (42), portal (43), river (27), terrain (73), popsicle (60, a body),
// cat window (68) and the rainbow (17).
namespace boardtest {
std::string smallCatalogue();
}
