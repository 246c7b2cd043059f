// The key of the field overlays: what the windows of the field (the menu, the shops, the
// speech, the messages, the exit question) are drawn from, for a frame key (engine/FrameKey.h).
#pragma once

namespace lnf {

class FrameKey;

void KeyFieldOverlays(FrameKey& key);

}  // namespace lnf
