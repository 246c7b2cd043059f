// Engine operations that are not built yet; each does nothing.
#include "engine/Audio.h"
#include "engine/Frame.h"
#include "engine/Input.h"
#include "engine/Maps.h"
#include "engine/NewWorld.h"
#include "engine/People.h"
#include "engine/Walking.h"

namespace lnf {


}  // namespace lnf
