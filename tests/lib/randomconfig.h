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
    // hosts, users or localUsers; any but all negated at times. Their
    // arguments come after white space or "=", bare or quoted (ssh's Match
    // keeps single quotes, and takes "=" as white space), and all stands
    // at times before or after other criteria, which ssh refuses after two.
    QByteArray matchCriteria(
        const QList<QByteArray> &hosts, const QList<QByteArray> &users, const QList<QByteArray> &localUsers)
    {
        const int kind = below(8);
        const QByteArray negated = chance(20) ? "!" : "";
        QByteArray criteria;
        switch (kind) {
        case 0:
            return "all";
        case 1:
            criteria = negated + "final";
            break;
        case 2:
            criteria = negated + "canonical";
            break;
        case 3:
            criteria = negated + "originalhost" + argument(pick(hosts));
            break;
        case 4:
            criteria = negated + "user" + argument(pick(users));
            break;
        case 5:
            criteria = negated + "localuser" + argument(pick(localUsers));
            break;
        default:
            criteria = negated + "host" + argument(pick(hosts))
                       + (chance(30) ? " originalhost" + argument(pick(hosts)) : QByteArray());
        }
        if (chance(8))
            criteria += " all";
        else if (chance(4))
            criteria = "all " + criteria;
        return criteria;
    }

    // An argument of a Match criterion, with what comes before it.
    QByteArray argument(const QByteArray &value)
    {
        switch (below(10)) {
        case 0:
            return "=" + value;
        case 1:
            return " \"" + value + '"';
        case 2:
            return " '" + value + '\'';
        default:
            return ' ' + value;
        }
    }

private:
    std::mt19937 random;
};
