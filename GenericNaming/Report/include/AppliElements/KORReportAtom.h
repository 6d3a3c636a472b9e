#ifndef KORReportAtom_h
#define KORReportAtom_h

class KORBrpGraph;
class KORBrpObject;
class KORBrpScope;

// The result side of an event: it makes the node that stands for it.
class KORReportAtom
{
public:
  // A new node of the scope.
  virtual KORBrpObject* GetNode(KORBrpGraph* iGraph, KORBrpScope* iScope) = 0;
  virtual ~KORReportAtom();

protected:
  KORReportAtom() = default;
  KORReportAtom(const KORReportAtom&) = delete;
  KORReportAtom& operator=(const KORReportAtom&) = delete;
};

#endif
