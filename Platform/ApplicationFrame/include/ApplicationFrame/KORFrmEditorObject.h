#ifndef KORFrmEditorObject_h
#define KORFrmEditorObject_h

#include "KORBaseUnknown_var.h"
#include "KORClassMacros.h"

#include <vector>

// An editor seen as an object of late type "KORFrmEditor" (KORFrmEditor::GetBaseObject): an interface
// the dictionary serves for that late type is made on its first query and the same extension answers
// every later one, so that each editor has one extension of each kind, ended with the editor.
class KORFrmEditorObject : public KORBaseUnknown
{
  KORDeclareClass

public:
  KORFrmEditorObject();
  ~KORFrmEditorObject() override;

  HRESULT QueryInterface(const IID& iIID, void** oPPV) override;
  using KORBaseUnknown::QueryInterface;
  const char* IsA() const override { return "KORFrmEditor"; }

private:
  std::vector<KORBaseUnknown_var> _extensions;
};

#endif
