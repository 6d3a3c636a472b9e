#ifndef KORCSGPadBox_h
#define KORCSGPadBox_h

#include "KORCSGPrimitive.h"
#include "KORCSGSolid.h"
#include "KORISpecObject.h"
#include "KORMmPartContainer.h"

#include <functional>
#include <string>
#include <utility>

// A box primitive made as a pad of a unit sketch, the operand of the unary operation tests. Its face of
// type t and number n is labelled iLabel(t, n), "B.<t>.<n>" by default.
class KORCSGPadBox : public KORCSGPrimitive
{
public:
  using Label = std::function<std::string(int, int)>;

  KORCSGPadBox(int iAddress, KORCSGSolid* iSolid, KORMmPartContainer* iPart, Label iLabel = TypeAndNumber)
      : KORCSGPrimitive(iAddress, iSolid), _part(iPart), _label(std::move(iLabel))
  {
  }
  int Migre(int) override
  {
    const double origin[3] = {0, 0, 0}, first[3] = {1, 0, 0}, second[3] = {0, 1, 0};
    KORISpecObject* sketch = _part->CreateSketch(origin, first, second);
    KORISpecObject* pad = _part->CreatePad(sketch, 10, 0, nullptr);
    sketch->Release();
    if (!pad)
      return 0;
    PutResult(KORISpecObject_var(pad));
    pad->Release();
    return 1;
  }
  KORUnicodeString BuildEtiquette(int iItysur, int iNumsur) override
  {
    return KORUnicodeString(_label(iItysur, iNumsur).c_str());
  }
  static std::string TypeAndNumber(int iItysur, int iNumsur)
  {
    return "B." + std::to_string(iItysur) + "." + std::to_string(iNumsur);
  }

private:
  KORMmPartContainer* _part;
  Label _label;
};

#endif
