// The report model's own steps: clearing it and finishing it once the file has been read.
#include "reportmodel.h"

#include "quantitykeys.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace quillmere {

// Puts every field back to its initial value so that the model can be filled again. The linked
// status pointers in the settings point into statusHistory, so the two have to be emptied
// together. Rows already handed out by the measured values survive, as their clear() starts a new
// map.
void ReportModel::clear()
{
    testInfo.reset();
    devices.clear();
    settingsHistory.clear();
    threePardHistory.clear();
    statusHistory.clear();
    incExtThresholds.clear();
    passFailThresholds.clear();
    measuredValues.clear();
    columnIndex.clear();
    columnCount = 0;
    screenshots.clear();
    valueSeen.clear();
    reportingInterval = 0.3;
    hasSettingsWithoutMvMode = false;
    hasSettingsWithMvMode = false;
}

void ReportModel::finish()
{
    setPresenceFlags();
    // Tests whether the mode was given at all, not its value: an optional holding false still
    // counts as having the mode. This runs before linkSettings(), so channels removed there count
    // too.
    for (const auto &[time, snapshot] : settingsHistory) {
        Q_UNUSED(time);
        for (const auto &[id, settings] : snapshot) {
            Q_UNUSED(id);
            if (settings.mvPdMode)
                hasSettingsWithMvMode = true;
            else
                hasSettingsWithoutMvMode = true;
        }
    }
    // Linking removes channels for which no PD or RIV values were seen, so a report without
    // measured values keeps its settings untouched by stopping here.
    if (measuredValues.isEmpty())
        return;
    // Linking must come before the comparison of settings, because settingsEqual() also looks at
    // the RIV settings, the status and the 3PARD flag that are filled in here.
    linkSettings();
    dropRepeatedSettings();
    dropRepeatedPassFailThresholds();
}

void ReportModel::setPresenceFlags()
{
    // The presence member is a pointer to a member of DeviceInfo and may be null for a kind of
    // cell that has no flag. The flag is assigned either way, so an earlier true can become false.
    for (auto &[id, device] : devices) {
        for (const ValueCellKind &kind : valueCells) {
            if (kind.presence)
                device.*kind.presence = channelHas(valueSeen, id, kind.cell);
        }
    }
}

QList<DeviceInfo> ReportModel::deviceList() const
{
    QList<DeviceInfo> list;
    for (const auto &entry : devices)
        list.append(entry.second);
    return list;
}

std::vector<QString> ReportModel::columnKeys() const
{
    // Inverts the name-to-column hash. A column without a name keeps an empty string, which
    // RecordStore takes as a column to skip.
    std::vector<QString> keys(std::size_t(std::max(columnCount, 0)));
    for (auto it = columnIndex.cbegin(); it != columnIndex.cend(); ++it) {
        if (it.value() >= 0 && std::size_t(it.value()) < keys.size())
            keys[std::size_t(it.value())] = it.key();
    }
    return keys;
}

void ReportModel::linkSettings()
{
    // For each channel in each snapshot, removes the entry or completes it with RIV, status and
    // 3PARD data. The erase() call returns the next entry, so the iterator only advances by itself
    // when the entry stays.
    for (auto &[time, snapshot] : settingsHistory) {
        for (auto entry = snapshot.begin(); entry != snapshot.end();) {
            const int deviceId = entry->first;
            ChannelSettings &settings = entry->second;
            const bool pd = valueSeen.seen(SeenFlag::GrossPDRate, deviceId)
                && valueSeen.seen(SeenFlag::ApparentCharge, deviceId);
            const bool rv = valueSeen.seen(SeenFlag::Riv, deviceId);
            if (!pd && !rv) {
                entry = snapshot.erase(entry);
                continue;
            }
            // Null when the channel uses the time-domain filter, in which case neither the RIV
            // fallback nor the 3PARD flag below applies.
            FreqDomainSettings *freq = settings.freqDomain();
            if (rv && !settings.riv && freq)
                settings.riv = RivSettings {freq->centerFrequency, freq->bandwidth};

            if (pd) {
                // Takes the first status recorded at or after the settings. With statuses at 10
                // and 20, settings from 12 look at 20 only.
                const auto status = statusHistory.lower_bound(time);
                const DeviceStatus *linked = nullptr;
                if (status != statusHistory.end()) {
                    const auto found = status->second.find(deviceId);
                    if (found != status->second.end())
                        linked = &found->second;
                }
                // When that status is missing or lacks the channel, the newest status in the whole
                // history that holds the channel is used, even if it is older than the settings.
                if (!linked) {
                    for (auto back = statusHistory.rbegin(); back != statusHistory.rend(); ++back) {
                        const auto found = back->second.find(deviceId);
                        if (found != back->second.end()) {
                            linked = &found->second;
                            break;
                        }
                    }
                }
                if (linked)
                    settings.status = linked;

                const auto threePard = threePardHistory.lower_bound(time);
                if (threePard != threePardHistory.end() && threePard->first > time && freq) {
                    const ThreePardSettings &tp = threePard->second;
                    const bool involved = std::find(tp.channelsInvolved.begin(),
                                                    tp.channelsInvolved.end(), deviceId)
                        != tp.channelsInvolved.end();
                    freq->threePardBackTransformed = tp.enabled && tp.backTransformed && involved;
                }
            }
            ++entry;
        }
    }
}

void ReportModel::dropRepeatedSettings()
{
    // Goes from the oldest snapshot to the newest and removes an entry that equals the last one
    // kept for its channel. For X, X, Y the second X goes and Y is then compared with the first X,
    // so slow drift cannot slip through in small steps.
    for (auto current = settingsHistory.begin(); current != settingsHistory.end(); ++current) {
        auto &snapshot = current->second;
        for (auto entry = snapshot.begin(); entry != snapshot.end();) {
            bool repeated = false;
            // The reverse iterator made from current starts at the snapshot just before it. The
            // search ends at the nearest snapshot with this channel, so settings that change and
            // later change back are kept.
            for (auto earlier = std::make_reverse_iterator(current);
                 earlier != settingsHistory.rend(); ++earlier) {
                const auto found = earlier->second.find(entry->first);
                if (found != earlier->second.end()) {
                    repeated = settingsEqual(found->second, entry->second);
                    break;
                }
            }
            if (repeated)
                entry = snapshot.erase(entry);
            else
                ++entry;
        }
    }
    // Snapshots are removed only after all comparisons, as a separate pass over those left without
    // channels.
    for (auto it = settingsHistory.begin(); it != settingsHistory.end();) {
        if (it->second.empty())
            it = settingsHistory.erase(it);
        else
            ++it;
    }
}

void ReportModel::dropRepeatedPassFailThresholds()
{
    const auto same = [](const PassFailThresholds &a, const PassFailThresholds &b) {
        return a.threshold == b.threshold && a.mVThreshold == b.mVThreshold
            && a.voltageThreshold == b.voltageThreshold;
    };
    // Starts over after each removal, until a full pass finds no equal pair. The entry with the
    // lowest index survives, so the assessment table looks up results under that index.
    bool changed = true;
    while (changed) {
        changed = false;
        for (auto first = passFailThresholds.begin(); first != passFailThresholds.end() && !changed;
             ++first) {
            for (auto later = std::next(first); later != passFailThresholds.end(); ++later) {
                if (same(first->second, later->second)) {
                    passFailThresholds.erase(later);
                    changed = true;
                    break;
                }
            }
        }
    }
}

bool nearlyEqual(double a, double b)
{
    // Equal values give d = 0 and return here, two zeros included, which keeps log10(0) out of the
    // steps below.
    const double d = std::abs(a - b);
    if (std::min(std::abs(a), std::abs(b)) >= d * 1000000000000.0)
        return true;
    // Compares the exponents in groups of three: 99.9999 and 100.0001 have exponents 1 and 2, both
    // in group 3, and go on to the digit check.
    const double ea = std::floor(std::log10(std::abs(a)));
    const double eb = std::floor(std::log10(std::abs(b)));
    if (std::ceil(ea / 3) * 3 != std::ceil(eb / 3) * 3)
        return false;
    // The difference must lie at least four decades below a. For 1 and 1.00002 it is 0 - (-5) = 5,
    // so they are equal; for 1 and 1.002 it is 0 - (-3) = 3, so they differ.
    return ea - std::floor(std::log10(d)) >= 4;
}

bool settingsEqual(const ChannelSettings &a, const ChannelSettings &b)
{
    if (!nearlyEqual(a.pdThreshold, b.pdThreshold)
        || !nearlyEqual(a.pdInputDividerFactor, b.pdInputDividerFactor)
        || a.pdFilterPreset != b.pdFilterPreset || a.pdQuantity != b.pdQuantity
        || a.isGating != b.isGating)
        return false;

    const FreqDomainSettings *fa = a.freqDomain();
    const FreqDomainSettings *fb = b.freqDomain();
    if (bool(fa) != bool(fb))
        return false;
    if (fa) {
        if (!nearlyEqual(fa->centerFrequency, fb->centerFrequency)
            || !nearlyEqual(fa->bandwidth, fb->bandwidth)
            || fa->backTransformed != fb->backTransformed
            || fa->threePardBackTransformed != fb->threePardBackTransformed
            || bool(fa->threeBand) != bool(fb->threeBand))
            return false;
        if (fa->threeBand
            && (!nearlyEqual(fa->threeBand->auxIFrequency, fb->threeBand->auxIFrequency)
                || !nearlyEqual(fa->threeBand->auxIIFrequency, fb->threeBand->auxIIFrequency)))
            return false;
    } else {
        // Neither side has frequency-domain settings here, and the variant holds one of two types,
        // so both pointers are set.
        const TimeDomainSettings *ta = a.timeDomain();
        const TimeDomainSettings *tb = b.timeDomain();
        if (!nearlyEqual(ta->triggerPosition, tb->triggerPosition)
            || !nearlyEqual(ta->interval, tb->interval))
            return false;
    }

    if (bool(a.riv) != bool(b.riv))
        return false;
    if (a.riv
        && (!nearlyEqual(a.riv->frequency, b.riv->frequency)
            || !nearlyEqual(a.riv->bandwidth, b.riv->bandwidth)))
        return false;
    if (a.mvPdMode != b.mvPdMode)
        return false;
    // The RIV divider matters only with RIV settings; both sides have them or both lack them by
    // this point.
    if (a.riv && a.rivDividerFactor != b.rivDividerFactor)
        return false;
    // A status missing on either side does not count as a difference.
    if (a.status && b.status
        && (a.status->iec60270ComplianceState != b.status->iec60270ComplianceState
            || a.status->ieeeC57113ComplianceState != b.status->ieeeC57113ComplianceState))
        return false;
    return true;
}

} // namespace quillmere
