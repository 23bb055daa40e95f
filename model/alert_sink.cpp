#include "model/alert_sink.h"

// One shared do-nothing sink, built on first use and reused after.
silent_alert_sink& silent_alert_sink::instance() {
    static silent_alert_sink sink;
    return sink;
}
