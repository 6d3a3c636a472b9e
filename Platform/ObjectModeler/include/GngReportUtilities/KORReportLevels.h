#ifndef KORReportLevels_h
#define KORReportLevels_h

// Process-wide levels of the naming reports and selections. With -1, each answers the level and
// changes nothing; with 0 or more it sets it. Trace 0 means no trace. Check 0 no check, 1 the old
// check, other values the new check. Both start at 0, or at the value of "KORREPORTTRACE" and
// "KORREPORTCHECK" when set.
int ReportTrace(int iLevel);
int ReportCheck(int iLevel);

// Saves the trace level and sets it to 0 for its life (dumps print through it).
class KORReportTraceMute
{
public:
  KORReportTraceMute() : _saved(ReportTrace(-1)) { ReportTrace(0); }
  KORReportTraceMute(const KORReportTraceMute&) = delete;
  KORReportTraceMute& operator=(const KORReportTraceMute&) = delete;
  ~KORReportTraceMute() { ReportTrace(_saved); }

private:
  int _saved;
};

#endif
