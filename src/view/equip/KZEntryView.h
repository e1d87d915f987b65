// One attribute row of the quality upgrade popup.
#pragma once

#include "engine/Prelude.h"

enum e_ENTRY_TYPE { e_Entry_Text };

class KZEntryView : public Widget {
 public:
  static KZEntryView* create(e_ENTRY_TYPE type) { return makeAndInit<KZEntryView>(type); }
  bool init(e_ENTRY_TYPE type);

  void setShowText(std::string text);
};
