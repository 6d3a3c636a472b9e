#ifndef KORDraftPoint_h
#define KORDraftPoint_h

class KORCrvParam;
class KORCurve;
class KORSurface;

// Where two drafted edges meet at a vertex: the direction of the line where their drafts cross, how far
// each neutral curve must be followed so that the crossing line is reached over the drafts' length
// ranges, and the edge curve where the two drafts' surfaces meet along that line. Status 0 found, 1
// the drafts' normals disagree, 2 no crossing. Made by CreateDraftPoint, freed by Remove.
class KORDraftPoint
{
public:
  virtual ~KORDraftPoint() = default;
  virtual void Run() = 0;
  virtual int GetDiagnostic() = 0;
  // Has no effect.
  virtual void SetOptions(int iFirst, int iSecond) = 0;
  virtual void GetResult(KORCrvParam& oParam1, KORCrvParam& oParam2, double* oShift1, double* oShift2) = 0;
  virtual KORCurve* CreateEdgeCurve(KORSurface* iSurface1, KORSurface* iSurface2, KORCurve** oOnSurface1,
                                    KORCurve** oOnSurface2) = 0;
};

#endif
