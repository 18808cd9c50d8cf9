// The end-of-run dump: every value of the game under its own name, as the
// field list names them.
#include "dinkett/core/fields.h"

namespace dinkett {

void DinkettGame::Dump(shell::JsonWriter& json) const {
  shell::JsonFields fields(json);
  VisitFields(*this, shell_, fields);
}

}  // namespace dinkett
