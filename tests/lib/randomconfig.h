#pragma once

// The random pieces of ssh_config files that the generated-file tests share:
// numbers, choices and Match criteria from one seeded generator, so that a
// printed seed makes the same files again.

#include <QByteArray>
#include <QList>

#include <random>

class RandomConfig
{
protected:
    explicit RandomConfig(quint32 seed)
        : random(seed)
    { }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T> const T &pick(const QList<T> &list) { return list[below(list.size())]; }

    // A Match line's criteria: all, final or canonical; or originalhost,
    // user, localuser or host (sometimes with originalhost too) with one of
    // hosts, users or localUsers; any but all negated at times.
    QByteArray matchCriteria(
        const QList<QByteArray> &hosts, const QList<QByteArray> &users, const QList<QByteArray> &localUsers)
    {
        const int kind = below(8);
        const QByteArray negated = chance(20) ? "!" : "";
        switch (kind) {
        case 0:
            return "all";
        case 1:
            return negated + "final";
        case 2:
            return negated + "canonical";
        case 3:
            return negated + "originalhost " + pick(hosts);
        case 4:
            return negated + "user " + pick(users);
        case 5:
            return negated + "localuser " + pick(localUsers);
        default:
            return negated + "host " + pick(hosts) + (chance(30) ? " originalhost " + pick(hosts) : QByteArray());
        }
    }

private:
    std::mt19937 random;
};
