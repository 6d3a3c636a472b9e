#ifndef KORReportCst_h
#define KORReportCst_h

class KORBrpObject;

// What a report applies to the nodes it creates: a name, a number or an annotation.
class KORReportCst
{
public:
  virtual ~KORReportCst() = default;
  // A new constraint of the same class and value; null when none can be made.
  virtual KORReportCst* Copy() const = 0;
  virtual void ApplyToNode(KORBrpObject* iNode) const = 0;
  virtual const char* ClassName() const = 0;
};

// Constraints of the procedural report.
class KORReportProcCst : public KORReportCst
{
};

// Constraints of the topological report.
class KORReportTopoCst : public KORReportCst
{
};

#endif
