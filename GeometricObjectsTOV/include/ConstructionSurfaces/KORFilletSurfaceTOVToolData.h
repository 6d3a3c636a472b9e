#ifndef KORFilletSurfaceTOVToolData_h
#define KORFilletSurfaceTOVToolData_h

class KORCurve;
class KORLaw;

// What made a fillet: the base answers for every tool (no radius, no spine, no laws); each tool
// overrides what it holds. Copies carry the kind and the fields.
class KORFilletSurfaceTOVToolData
{
public:
  enum Kind : long
  {
    Variable = 0,
    Constant = 1,
    TriTangent = 2
  };

  explicit KORFilletSurfaceTOVToolData(long iKind) : kind(iKind) {}
  KORFilletSurfaceTOVToolData(const KORFilletSurfaceTOVToolData&) = default;
  KORFilletSurfaceTOVToolData& operator=(const KORFilletSurfaceTOVToolData&) = default;
  virtual ~KORFilletSurfaceTOVToolData() = default;

  virtual double GetRadius() const { return 0.0; }
  virtual KORCurve* GetSpine() const { return nullptr; }
  virtual KORLaw* GetRadiusLaw() const { return nullptr; }
  virtual KORLaw* GetMappingLaw() const { return nullptr; }
  virtual void SetRadius(double) {}
  virtual void SetSpine(KORCurve*) {}

  long kind;
};

#endif
