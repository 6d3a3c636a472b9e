#include "KORSiMuNotifications.h"

#include <algorithm>

KORModifyMatrix::KORModifyMatrix(KORBaseUnknown* iObject, const float iMatrix[16], int iValue)
  : _object(iObject), _value(iValue)
{
  if (iMatrix)
    std::copy(iMatrix, iMatrix + 16, _matrix.begin());
}
