#include "KORMathDirBox.h"

#include "KORClassNameMacros.h"
#include "KORMathFrame.h"

#include <algorithm>
#include <cmath>

namespace
{
// iAxis turned by iAngle towards iTarget (any way when iTarget is opposite or along it).
KORMathDirection TurnTowards(const KORMathDirection& iAxis, const KORMathDirection& iTarget, double iAngle)
{
  KORMathVector across = iTarget - (iTarget * iAxis) * iAxis;
  if (across.Norm() <= KOREpsg)
    across = KORMathAnyOrthogonal(iAxis);
  return std::cos(iAngle) * iAxis + std::sin(iAngle) * KORMathDirection(across);
}
} // namespace

KORMathDirBox::KORMathDirBox(const KORMathVector& iDirection, double iHalfAngle) { Set(iDirection, iHalfAngle); }

KORImplementRootIsA(KORMathDirBox)

void KORMathDirBox::SetToEmpty() { *this = KORMathDirBox(); }

void KORMathDirBox::Set(const KORMathVector& iDirection, double iHalfAngle)
{
  _direction = iDirection.IsNull() ? KORMathK : KORMathDirection(iDirection);
  _halfAngle = std::clamp(iHalfAngle, 0., KORPI);
  _empty = false;
}

void KORMathDirBox::AddInside(const KORMathVector& iDirection)
{
  if (!iDirection.IsNull())
    AddInside(KORMathDirBox(iDirection, 0.));
}

void KORMathDirBox::AddInside(const KORMathDirBox& iBox)
{
  if (iBox._empty)
    return;
  if (_empty)
  {
    *this = iBox;
    return;
  }
  const double between = _direction.GetAngleTo(iBox._direction);
  if (between + iBox._halfAngle <= _halfAngle)
    return;
  if (between + _halfAngle <= iBox._halfAngle)
  {
    *this = iBox;
    return;
  }
  // The smallest cone holding both: its edges touch the far edges of the two cones.
  const double halfAngle = 0.5 * (_halfAngle + iBox._halfAngle + between);
  if (halfAngle >= KORPI)
  {
    _halfAngle = KORPI;
    return;
  }
  _direction = TurnTowards(_direction, iBox._direction, halfAngle - _halfAngle);
  _halfAngle = halfAngle;
}

bool KORMathDirBox::IsContaining(const KORMathVector& iDirection, double iAngularTolerance) const
{
  return !_empty && !iDirection.IsNull() && _direction.GetAngleTo(iDirection) <= _halfAngle + iAngularTolerance;
}
