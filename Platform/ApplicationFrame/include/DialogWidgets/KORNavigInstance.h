#ifndef KORNavigInstance_h
#define KORNavigInstance_h

#include "KORBaseUnknown_var.h"

#include <string>

// One node of a navigation graph: the object it stands for, the icon its node extension gave it and
// whether the user selected it.
class KORNavigInstance
{
public:
  explicit KORNavigInstance(KORBaseUnknown* iReference) : _reference(iReference) {}

  KORBaseUnknown* GetReference() const { return _reference; }
  void SetIconName(const std::string& iIcon) { _icon = iIcon; }
  const std::string& GetIconName() const { return _icon; }
  void SetSelected(int iSelected) { _selected = iSelected; }
  int IsSelected() const { return _selected; }

private:
  KORBaseUnknown_var _reference;
  std::string _icon;
  int _selected = 0;
};

#endif
