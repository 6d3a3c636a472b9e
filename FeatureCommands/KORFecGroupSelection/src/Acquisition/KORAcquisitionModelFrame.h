#ifndef KORAcquisitionModelFrame_h
#define KORAcquisitionModelFrame_h

class KORBaseUnknown;
class KORMathTransformation;
class KORNotification;
class KORPathElement;

// The object at the leaf of a picked path (null for an empty path).
KORBaseUnknown* KORAcquisitionLeaf(KORPathElement& ioPath);

// The transformation from the leaf's frame to the model's: the product, from the top of the path
// down, of the positionings of the elements that are in-place 3D sites (the identity when there is
// none). Answers 1 when a site gave one.
int KORAcquisitionModelTransformation(KORPathElement& ioPath, KORMathTransformation& oTransformation);

// The pick path's dimension, normal and point when the notification comes from a manipulator; false
// (nothing written) otherwise.
bool KORAcquisitionManipulatorPick(KORNotification* iNotification, float& oDimension, double oNormal[3],
                                   double oPoint[3]);

#endif
