#ifndef KORReportNoteProcCst_h
#define KORReportNoteProcCst_h

#include "KORReportCst.h"
#include "KORString.h"

// Annotates a node ("C", "&C"): its annotation becomes the note's string octet form.
class KORReportNoteProcCst : public KORReportProcCst
{
public:
  explicit KORReportNoteProcCst(const KORString& iNote) : _note(iNote) {}
  KORReportNoteProcCst(const KORReportNoteProcCst& iOther) = default;
  KORReportNoteProcCst& operator=(const KORReportNoteProcCst& iOther) = default;

  const KORString& GetCstNote() const { return _note; }
  void SetCstNote(const KORString& iNote) { _note = iNote; }
  // The note of a node's annotation: 0, or E_FAIL when it has none in string form.
  static long BuildFrom(const KORBrpObject* iNode, KORReportNoteProcCst& oConstraint);

  KORReportCst* Copy() const override;
  void ApplyToNode(KORBrpObject* iNode) const override;
  const char* ClassName() const override { return "KORReportNoteProcCst"; }

private:
  KORString _note;
};

#endif
