/*
 * Loads one row, whose key label shows for the text type, and fills that label on request.
 */
#include "view/equip/KZEntryView.h"

bool KZEntryView::init(e_ENTRY_TYPE type) {
  Node* root = addChild(loadSceneFile("PropertyNode.csb"));
  if (!root) return false;
  root->setName("CreateEntry");
  setName("view_property_entry_kz");
  // Gives the widget the panel's size, so a container can lay the row out.
  setContentSize(find("Panel_PropertyNode")->getContentSize());
  find("Label_Property_Key")->setVisible(type == e_Entry_Text);
  return true;
}

void KZEntryView::setShowText(std::string text) {
  find<Label>("Label_Property_Key")->setString(std::move(text));
}
