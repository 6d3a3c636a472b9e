#ifndef KORIFaceColorFactory_h
#define KORIFaceColorFactory_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIFaceColorFactory;

// Colours the face that a B-rep face feature names, in red, green and blue (0 to 255): 0 when it is
// coloured, negative when it cannot be. No feature of the modeler serves it until visualisation.
class KORIFaceColorFactory : public KORBaseUnknown
{
  KORDeclareInterface(KORIFaceColorFactory)

public:
  virtual int ColorFace(int iRed, int iGreen, int iBlue) = 0;
};

KORDeclareHandler(KORIFaceColorFactory, KORBaseUnknown);

#endif
