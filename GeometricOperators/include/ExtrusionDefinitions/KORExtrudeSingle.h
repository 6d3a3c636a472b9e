#ifndef KORExtrudeSingle_h
#define KORExtrudeSingle_h

#include "KORExtrudeDef.h"

class KORGeometry;

// The product of one profile element with one center element under an extrusion definition. Connected
// to the previous single extrusion of the geometry its element lies on, it builds its result on that
// previous result; unconnected, it asks the definition for a token and gets its result lazily.
class KORExtrudeSingle
{
public:
  KORExtrudeSingle(KORGeometry* iProfile, KORGeometry* iCenter, KORExtrudeSingle* iPrevious,
                   KORExtrudeDef::ConnexionType iConnexion, KORExtrudeDef* iDefinition);
  KORExtrudeSingle(const KORExtrudeSingle&) = delete;
  KORExtrudeSingle& operator=(const KORExtrudeSingle&) = delete;

  // The result; from the token on the first request when there is one.
  KORGeometry* GetResult();
  // Removes the result and keeps the geometry in its place; without a result nothing changes.
  void ReplaceResultBy(KORGeometry* iGeometry);
  // Whether a surface result runs against profile x center.
  unsigned char IsOrientationChanged();

  KORGeometry* GetProfile() const { return _profile; }
  KORGeometry* GetCenter() const { return _center; }
  long GetToken() const { return _token; }

private:
  const KORExtrudeParametrization* GetResultParametrization() const;
  void ConnectOnCenter(KORGeometry* iSupport, const KORExtrudeParametrization* iPar);
  void ConnectOnProfile(KORGeometry* iSupport, const KORExtrudeParametrization* iPar, KORExtrudeSingle* iPrevious);
  void ConnectOnBoth(KORGeometry* iSupport, const KORExtrudeParametrization* iPar);
  // The p-curve of a profile edge curve at a center point, on the plane or surface it is moved onto.
  void MoveEdgeOnSupport(KORGeometry* iSupport, KORExtrudeSingle* iPrevious);

  KORExtrudeDef* _definition;
  KORGeometry* _profile;
  KORGeometry* _center;
  KORGeometry* _result = nullptr;
  long _token = 0;
};

#endif
