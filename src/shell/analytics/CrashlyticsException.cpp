#include "shell/analytics/CrashlyticsException.h"

#include "host/reporting/IAnalyticsBackend.h"

namespace yard {

void ForwardToCrashReports(const LogEntry& entry) {
    if (entry.level != LogLevel::Error && entry.level != LogLevel::Exception) return;
    // A report that fails and logs would come straight back here.
    thread_local bool isForwarding = false;
    if (isForwarding) return;
    isForwarding = true;
    try {
        const CrashlyticsException error(entry.message, entry.context);
        ICrashReports& reports = ICrashReports::Current();
        reports.AddNote(error.StackTrace());
        reports.RecordError(error.what(), error.StackTrace());
    } catch (...) {
        // Losing one report is better than losing the game over it.
    }
    isForwarding = false;
}

} // namespace yard
