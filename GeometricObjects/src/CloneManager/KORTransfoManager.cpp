#include "KORTransfoManager.h"

#include "KORGeoThrow.h"

KORTransfoManager::KORTransfoManager(const KORMathTransformation& iTransformation, KORGeoFactory* iTarget,
                                     KORTransfoManagerType iType)
    : KORCloneManager(iTarget), _transformation(iTransformation), _type(iType)
{}

KORTransfoManager::~KORTransfoManager() = default;

void KORTransfoManager::GetMathTransformation(KORMathTransformation*& oTransformation) const
{
  oTransformation = const_cast<KORMathTransformation*>(&_transformation);
}

void KORTransfoManager::Run()
{
  if (!_transformation.IsIdentity())
    KORGeoThrowInternalError(0x20001, "Run", "KORTransfoManager");
  // Objects replaced by their image under the identity stay as they are.
  if (_type == KORTransfoReplaceAll)
    return;
  KORCloneManager::Run();
}
