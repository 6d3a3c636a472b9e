#include "KORFrFChangeKnotVector.h"

#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORMathNurbsMultiForm.h"

#include <memory>

KORFrFChangeKnotVector::KORFrFChangeKnotVector(KORMathNurbsMultiForm* ioMultiForm, const KORKnotVector* iKnots,
                                               short iInPlace)
{
  if (!ioMultiForm || !iKnots)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFChangeKnotVector");
  if (iInPlace)
  {
    if (auto* own = dynamic_cast<KORFrFNurbsMultiForm*>(ioMultiForm))
    {
      own->ChangeKnotVector(iKnots, 0, 0);
      _result = own;
      return;
    }
  }
  auto copy = std::make_unique<KORFrFNurbsMultiForm>(*ioMultiForm);
  copy->ChangeKnotVector(iKnots, 0, 0);
  // A plain math multi-form changed in place is rewritten from the changed copy, which the caller gets.
  if (iInPlace)
    static_cast<KORMathNurbsMultiForm&>(*ioMultiForm) = *copy;
  _result = copy.release();
}
