// The end-of-run dump: every value of the game under its own name, and the
// taken slots of each pool, as the field list names them.
#include "vormel/core/fields.h"

namespace vormel {

void VormelGame::Dump(shell::JsonWriter& json) const {
  shell::JsonFields fields(json);
  VisitFields(*this, shell_, fields);
}

}  // namespace vormel
