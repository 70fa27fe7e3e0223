/*
 * Reads the save header from the start of the image: save version, game name and passwords, map
 * and world settings, victory conditions, game and multiplayer options, turn limits and then the
 * slot table. Several texts are followed by a KeepUnicode call tagged with their field and, for
 * slot texts, the slot row. The slot table is stored column by column, so each call to the slots
 * lambda reads one field for every slot before the next field starts.
 */
#include "parser/list_readers.h"
#include "parser/sections.h"
#include "parser/unicode_text.h"

namespace varnak::parser {

void ReadSaveHeader(ParseContext& ctx) {
  FieldReader& r = ctx.Reader;
  GameModel& m = ctx.Model;
  r.SetSection(QT_TRANSLATE_NOOP("Window", "the save header"));
  // The header is read from offset 0 whatever position the reader held before.
  r.SetCursor(0);

  m.SaveVersion = r.ReadInt();
  (void)r.ReadStr();  // mod path
  (void)r.ReadStr();  // mod checksum
  (void)r.ReadInt();  // flags
  (void)r.ReadStr();  // game build version
  for (int i = 0; i < 4; ++i) (void)r.ReadStr();  // checksum texts
  (void)r.ReadInt();
  m.SaveFlag = r.ReadInt();
  m.GameType = r.ReadInt();
  m.GameName = r.ReadUStr();
  KeepUnicode(r, m, TextField::GameName);
  r.SkipUStr();  // game password
  m.AdminPassword = r.ReadUStr();
  m.MapScript = r.ReadUStr();
  KeepUnicode(r, m, TextField::MapScript);
  (void)r.ReadBool();
  m.WorldSize = r.ReadInt();
  m.Climate = r.ReadInt();
  m.SeaLevel = r.ReadInt();
  m.StartEra = r.ReadInt();
  m.GameSpeed = r.ReadInt();
  (void)r.ReadInt();  // turn timer
  m.Calendar = r.ReadInt();
  // a gives the number of int32 that follow the next one; a count of zero or less skips nothing.
  const int32_t a = r.ReadInt();
  (void)r.ReadInt();
  if (a > 0) r.SkipInts(a);
  // v gives how many victory-condition flags follow.
  const int32_t v = r.ReadInt();
  ReadFlags(r, m.VictoryConditions, v);
  // Saves with SaveFlag above 0 store one more game option; for the others the last option is not
  // read and is then set to 0.
  ReadFlags(r, m.GameOptions, m.SaveFlag > 0 ? kGameOptions : kGameOptions - 1);
  if (m.SaveFlag <= 0) m.GameOptions[kGameOptions - 1] = 0;
  ReadFlags(r, m.MPOptions, kMPOptions);
  (void)r.ReadBool();
  (void)r.ReadInt();
  m.TurnLimit = r.ReadInt();
  m.PitbossTurnTime = r.ReadInt();
  (void)r.ReadInt();
  m.MaxCityElimination = r.ReadInt();
  m.AdvancedStartPoints = r.ReadInt();

  // The slot table is stored field by field: all 19 values of one field first.
  r.SetSection(QT_TRANSLATE_NOOP("Window", "the player slots of the save header"));
  // Calls read once per slot in slot order, so for every field all kSlotCount slots are read
  // before the next field.
  auto slots = [&](auto read) {
    for (int p = 0; p < kSlotCount; ++p) read(m.SlotTable[static_cast<size_t>(p)]);
  };
  // A slot's row is its offset within SlotTable, which tags its kept Unicode text.
  auto row = [&](const TLeaderInfoRec& s) { return static_cast<int32_t>(&s - m.SlotTable.data()); };
  slots([&](TLeaderInfoRec& s) {
    s.SlotName = r.ReadUStr();
    KeepUnicode(r, m, TextField::SlotName, row(s));
  });
  slots([&](TLeaderInfoRec& s) {
    s.SlotNationDescription = r.ReadUStr();
    KeepUnicode(r, m, TextField::SlotNationDescription, row(s));
  });
  slots([&](TLeaderInfoRec& s) { s.ThirdText = r.ReadUStr(); });
  slots([&](TLeaderInfoRec& s) {
    s.SlotNationAdjective = r.ReadUStr();
    KeepUnicode(r, m, TextField::SlotNationAdjective, row(s));
  });
  slots([&](TLeaderInfoRec& s) { s.SlotFifthText = r.ReadUStr(); });
  slots([&](TLeaderInfoRec& s) { s.SixthText = r.ReadUStr(); });
  slots([&](TLeaderInfoRec& s) { s.SeventhText = r.ReadUStr(); });
  slots([&](TLeaderInfoRec& s) { s.Flag = r.ReadBool(); });
  slots([&](TLeaderInfoRec& s) { s.NinthText = r.ReadUStr(); });
  slots([&](TLeaderInfoRec& s) { s.SlotNation = r.ReadInt(); });
  slots([&](TLeaderInfoRec& s) { s.SlotLeader = r.ReadInt(); });
  slots([&](TLeaderInfoRec& s) { s.SlotTeam = r.ReadInt(); });
  slots([&](TLeaderInfoRec& s) { s.SlotDifficulty = r.ReadInt(); });
  slots([&](TLeaderInfoRec& s) { s.SlotKept1 = r.ReadInt(); });
  slots([&](TLeaderInfoRec& s) { s.SlotKept2 = r.ReadInt(); });
  slots([&](TLeaderInfoRec& s) { s.SlotStatus = r.ReadInt(); });
  slots([&](TLeaderInfoRec& s) { s.SlotClaim = r.ReadInt(); });
  slots([&](TLeaderInfoRec& s) { s.SlotPlayable = r.ReadBool(); });
  slots([&](TLeaderInfoRec& s) { s.SlotMinor = r.ReadBool(); });

  // Whatever the header holds after the slot table, the body starts at its offset.
  r.SetCursor(ctx.Image.HeaderLength);
}

}  // namespace varnak::parser
