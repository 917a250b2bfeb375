#pragma once
// The switch's rules for its device-wide services: the bridge parameters of
// the spanning tree (the timer relation of the spanning-tree standard), the
// SMTP client's test mail, the system log hosts' UDP ports and the file
// control of the agent's update files.
class MibStore;

class SystemRules {
public:
    static void install(MibStore& store);
};
