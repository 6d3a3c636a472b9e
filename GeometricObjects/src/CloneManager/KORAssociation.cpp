#include "KORAssociation.h"

#include "KORGeoThrow.h"
#include "KORITOVObject.h"

namespace
{
void Take(KORITOVObject* iObject)
{
  if (iObject)
    iObject->AddRef();
}

void Give(KORITOVObject* iObject)
{
  if (iObject)
    iObject->Release();
}
} // namespace

KORAssociation::KORAssociation(KORITOVObject* iObject, KORITOVObject* iImage, KORInputType iInputType,
                               unsigned long iCount, short iInvariance, short iInvarianceOfLinks)
  : _in(iObject), _out(iImage), _inputType(iInputType), _count(iCount), _useCount(iObject ? iObject->GetUseCount() : 0),
    _invariance(iInvariance), _invarianceOfLinks(iInvarianceOfLinks), _modification(1),
    _outGivenInEntry(iImage ? 1 : 0)
{
  Take(_in);
  Take(_out);
}

KORAssociation::KORAssociation(const KORAssociation& iOther)
  : _in(iOther._in), _out(iOther._out), _inputType(iOther._inputType), _count(iOther._count),
    _useCount(iOther._useCount), _invariance(iOther._invariance), _invarianceOfLinks(iOther._invarianceOfLinks),
    _modification(iOther._modification), _outGivenInEntry(iOther._outGivenInEntry), _linksCounted(iOther._linksCounted)
{
  Take(_in);
  Take(_out);
}

KORAssociation& KORAssociation::operator=(const KORAssociation& iOther)
{
  if (this == &iOther)
    return *this;
  // Taken before given back, so that sharing an object with the other association is harmless.
  Take(iOther._in);
  Take(iOther._out);
  Give(_in);
  Give(_out);
  _in = iOther._in;
  _out = iOther._out;
  _inputType = iOther._inputType;
  _count = iOther._count;
  _useCount = iOther._useCount;
  _invariance = iOther._invariance;
  _invarianceOfLinks = iOther._invarianceOfLinks;
  _modification = iOther._modification;
  _outGivenInEntry = iOther._outGivenInEntry;
  _linksCounted = iOther._linksCounted;
  return *this;
}

KORAssociation::~KORAssociation()
{
  Give(_out);
  Give(_in);
}

void KORAssociation::Refuse(const char* iOperation) { KORGeoThrowInternalError(0x20008, iOperation); }

void KORAssociation::GetTransfoUV(KORMathTransformation2D*&) const { Refuse("KORAssociation::GetTransfoUV"); }
void KORAssociation::GetTransfoW(KORMathTransformation1D*&) const { Refuse("KORAssociation::GetTransfoW"); }
void KORAssociation::SetTransfoUV(const KORMathTransformation2D&) { Refuse("KORAssociation::SetTransfoUV"); }
void KORAssociation::SetTransfoW(const KORMathTransformation1D&) { Refuse("KORAssociation::SetTransfoW"); }
void KORAssociation::GetBoxUV(KORSurLimits*&) const { Refuse("KORAssociation::GetBoxUV"); }
void KORAssociation::GetBoxW(KORCrvLimits*&) const { Refuse("KORAssociation::GetBoxW"); }
void KORAssociation::AddToBoxUV(const KORSurParam&) { Refuse("KORAssociation::AddToBoxUV"); }
void KORAssociation::AddToBoxUV(const KORSurLimits&) { Refuse("KORAssociation::AddToBoxUV"); }
void KORAssociation::AddToBoxW(const KORCrvParam&) { Refuse("KORAssociation::AddToBoxW"); }
void KORAssociation::AddToBoxW(const KORCrvLimits&) { Refuse("KORAssociation::AddToBoxW"); }

void KORAssociation::Reset(int iFlags)
{
  if ((iFlags & ResetImage) || !_outGivenInEntry)
  {
    SetOut(nullptr);
    _outGivenInEntry = 0;
  }
  if (iFlags & ResetCounts)
  {
    _count = 0;
    _useCount = _in ? _in->GetUseCount() : 0;
    _linksCounted = false;
  }
  if (iFlags & ResetAnalysis)
  {
    _invariance = Unknown;
    _invarianceOfLinks = Unknown;
    _modification = 1;
  }
}

void KORAssociation::SetOut(KORITOVObject* iImage)
{
  Take(iImage);
  Give(_out);
  _out = iImage;
}

void KORAssociation::DecreaseCount()
{
  if (_count > 0)
    --_count;
}

void KORAssociation::SetInvariance(short iValue)
{
  if (iValue == 0 || iValue == 1)
    _invariance = iValue;
}

void KORAssociation::SetInvarianceOfLinks(short iValue)
{
  if (iValue == 0 || iValue == 1)
    _invarianceOfLinks = iValue;
}

void KORAssociation::SetModification(short iValue)
{
  if (iValue == 0 || iValue == 1)
    _modification = iValue;
}
