// One mail: its title, text and attachments, and the time left to take them.
#pragma once

#include "view/widget/KZViewBase.h"

class KZMailItemView : public KZViewBase {
 public:
  bool init(const CLIENT_MAIL_INFO& mail, Size size);

 private:
  void showAttachments(const std::vector<_ATTACHMENT_ITEM_INFO>& attachments);
  void setMailLastTime(int64_t expire);
};
