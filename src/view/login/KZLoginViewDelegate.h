// What the login scene's views report to, and ask of, their controller.
#pragma once

#include <vector>

#include "engine/Prelude.h"

// The touch operations are called on release.
class KZLoginViewDelegate {
 public:
  virtual ~KZLoginViewDelegate() = default;

  virtual void onButtonLoginTouch(Widget* sender) = 0;
  virtual void onButtonLogonTouch(Widget* sender) = 0;
  virtual void onButtonDistrictTouch(Widget* sender) = 0;
  virtual void onButtonCreateRoleTouch(Widget* sender) = 0;
  virtual void onButtonCreateNameTouch(Widget* sender) = 0;
  virtual void onImageViewSexTouch(Widget* sender) = 0;

  // One button for each listed server, tagged with that server's index.
  virtual const std::vector<RefPtr<Button>>& getServerVector() const = 0;
  virtual void onSelectServer(int index, bool fromLastLogin) = 0;
};
