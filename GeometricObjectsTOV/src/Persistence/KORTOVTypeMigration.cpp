#include "KORTOVTypeMigration.h"

#include "KORTOVClassTailImpl.h"
#include "KORTOVInternalError.h"

KORImplementTOVPool(KORTOVTypeMigration)

namespace
{
// A function is set once and never to null.
template <class Function>
void SetOnce(Function& ioSlot, Function iFunction, const char* iWhere)
{
  if (!iFunction)
    RaiseTOVInternalError(1515, nullptr, iWhere);
  if (ioSlot)
    RaiseTOVInternalError(1516, nullptr, iWhere);
  ioSlot = iFunction;
}
} // namespace

KORTOVTypeMigration::KORTOVTypeMigration(short iType) : _type(iType) {}

KORTOVTypeMigration::~KORTOVTypeMigration() = default;

void KORTOVTypeMigration::SetConstructor(KORTOVCreationFct iCreate)
{
  SetOnce(_create, iCreate, "KORTOVTypeMigration::SetConstructor");
}

void KORTOVTypeMigration::SetUnstreamFct(KORTOVUnstreamFct iUnstream)
{
  SetOnce(_unstream, iUnstream, "KORTOVTypeMigration::SetUnstreamFct");
}

void KORTOVTypeMigration::SetStreamFct(KORTOVStreamFct iStream)
{
  SetOnce(_stream, iStream, "KORTOVTypeMigration::SetStreamFct");
}

void KORTOVTypeMigration::SetCorrection(KORTOVCorrectionFct iCorrection)
{
  SetOnce(_correction, iCorrection, "KORTOVTypeMigration::SetCorrection");
}
