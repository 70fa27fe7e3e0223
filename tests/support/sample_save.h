// The game of the bundled sample saves, written by the project's fixture writer: a
// believable game of seven named players in five teams (one a vassal), a 60 x 40 map, 150
// turns of history, a replay log with sessions and markup, cities, units and messages
// that name technologies, combats and city events.
//
// Russian: the same game as the Russian-language game writes it: every text in
// Windows-1251 bytes (the session lines start with the Cyrillic marker), and one nick,
// "Жанна", in real UTF-16 like every line that names her.
#pragma once

#include "support/save_fixture.h"

namespace varnak::fixture {

SaveFixture SampleSave(bool russian = false);

}  // namespace varnak::fixture
