/*
 * Turns a hide that came from a parent into one of the object's own.
 */
#include "shell/obj_deactive.h"

namespace lootline {

void ObjDeactive::OnDisable() { gameObject().SetActive(false); }

}  // namespace lootline
