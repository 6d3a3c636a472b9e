#include "KORTOVTypeRegistration.h"

#include "KORTOVVersionV2R4.h"

int KORTOVRegisterType(short iType, KORTOVCreationFct iCreate)
{
  KORTOVVersionDefinition::MakeSureInitDone();
  return KORTOVVersionV2R4::GetDefinition()->RegisterConstructor(iType, iCreate);
}

int KORTOVRegisterMigration(KORTOVVersionDefinition& ioVersion, short iType, KORTOVCreationFct iCreate,
                            KORTOVUnstreamFct iUnstream, KORTOVStreamFct iStream, KORTOVCorrectionFct iCorrection)
{
  KORTOVVersionDefinition::MakeSureInitDone();
  ioVersion.RegisterType(iType);
  if (iCreate)
    ioVersion.RegisterConstructor(iType, iCreate);
  if (iUnstream)
    ioVersion.RegisterUnstreaming(iType, iUnstream);
  if (iStream)
    ioVersion.RegisterStreaming(iType, iStream);
  if (iCorrection)
    ioVersion.RegisterCorrection(iType, iCorrection);
  return 1;
}
