#include "model/config/ItemEnums.h"

const char* e_QUALITY_TYPE::getString(Enum quality) {
  switch (quality) {
    case Green: return "green";
    case Blue: return "blue";
    case Purple: return "purple";
    case Orange: return "orange";
    case Flash: return "flash";
    default: return "";
  }
}
