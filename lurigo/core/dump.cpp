// The end-of-run dump: every value of the rules, and the taken pool slots,
// as the field list names them.
#include "lurigo/core/fields.h"

namespace lurigo {

void LurigoGame::Dump(shell::JsonWriter& json) const {
  shell::JsonFields fields(json);
  VisitFields(*this, shell_, fields);
}

}  // namespace lurigo
