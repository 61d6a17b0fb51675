// Inline SVG diagrams of one channel: PD and voltage over the test time, PD over voltage.
#pragma once

#include "reportmodel.h"

#include <QString>

class QTextStream;

namespace quillmere {

/// Writes the PD(t)/V(t) diagram of channel \a deviceId for the value names \a vq and \a pq.
void writeTimeDiagram(QTextStream &stream, const ReportModel &model, int deviceId,
                      const QString &vq, const QString &pq);
/// Writes the PD(V) diagram; nothing when either axis has no values.
void writeQvDiagram(QTextStream &stream, const ReportModel &model, int deviceId, const QString &vq,
                    const QString &pq);

} // namespace quillmere
