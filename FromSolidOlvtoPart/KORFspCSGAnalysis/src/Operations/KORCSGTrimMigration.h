#ifndef KORCSGTrimMigration_h
#define KORCSGTrimMigration_h

class KORCSGBinaryOperation;
class KORCSGTrimDefinition;

// The migration shared by the trimmed union and subtraction: both operands (the right one into a body
// of its own), the subtraction for a trimmed subtraction, every face of the trim resolved into a face
// selection, then the part's trim feature and the node's report. 1 when both operands migrated and
// the trim was made, else 0.
enum class KORCSGTrimKind
{
  Union,
  Substract
};
int KORCSGMigreTrim(KORCSGBinaryOperation& ioNode, const KORCSGTrimDefinition& iTrim, KORCSGTrimKind iKind,
                    int iPolarity);

#endif
