// The dialogue engine's parts that the speech window, the name entry and the tests share: the
// two ways a talk ends, the side effects a speech carries, and the message shown when the
// priest could not save.
#pragma once

namespace lnf {

// The side effects of the current speech: people hidden or shown for good, the ship or the
// bird given, one needed item taken.
void CheckSpeechMisc();

// The plain end of a talk: the window closes and the person talked to turns back.
void EndTalk();
// The closing end: the plain end, then the current speech hides or shows people and gives a
// vehicle (on this map's record only; nothing is taken).
void EndTalkClosing();

// A speech id that names a record of the table.
bool SpeechInTable(int id);

// True while the speech window shows that the priest's save failed; the next Confirm ends the
// talk.
extern bool SaveFailedShown;

}  // namespace lnf
