# Device profile of the VRX-9000-S (18 ports) as vrx-sim serves it.
#
# Each line is one of (see src/sim/DeviceProfile.h for the full rules):
#   OID TYPE ACCESS VALUE [CONSTRAINT...]            an object instance
#   table ENTRY-OID INDEX [rowstatus=COLUMN]         a table and its index form
#   column ENTRY-OID.N TYPE ACCESS DEFAULT [CONSTRAINT...]
#                                                    a column; DEFAULT ('-': none)
#                                                    fills rows created by a set
# TYPE: integer gauge counter counter64 timeticks ipaddress oid string hex
# ACCESS: ro rw rc;  VALUE "@name": computed by the device (uptime, LEDs, ...)
# CONSTRAINT: range=LO..HI size=LO..HI enum=A,B,C
#   portlist=N: a port list of N octets; shorter writes are zero-padded to N
# One {A..B} in the OID repeats the line; {} in later fields is the number,
# {x} the number as two hexadecimal digits.
#
# Wiring of this unit: ports 1-8 have 1000M links, ports 9-10 100M links,
# port 17 a 1000M copper link; ports 11-16 and 18 have no cable.

# ---------------------------------------------------------------- tables
table 1.3.6.1.2.1.2.2.1 int:1..18                       # ifEntry
table 1.3.6.1.2.1.31.1.1.1 int:1..18                    # ifXEntry
table 1.3.6.1.2.1.17.1.4.1 int:1..18                    # dot1dBasePortEntry
table 1.3.6.1.2.1.17.2.15.1 int:1..18                   # dot1dStpPortEntry
table 1.3.6.1.2.1.17.4.3.1 int:1..18                    # dot1dTpPortEntry
table 1.3.6.1.2.1.17.7.1.2.2.1 int:1..4094,mac          # dot1qTpFdbEntry
table 1.3.6.1.2.1.17.7.1.4.2.1 int,int:1..4094          # dot1qVlanCurrentEntry
table 1.3.6.1.2.1.17.7.1.4.3.1 int:1..4094 rowstatus=5  # dot1qVlanStaticEntry
table 1.3.6.1.2.1.17.7.1.4.5.1 int:1..18                # dot1qPortVlanEntry

# ---------------------------------------------------------------- system
1.3.6.1.2.1.1.1.0 string ro "VRX-9000-S 18-Port Gigabit Managed Switch"
1.3.6.1.2.1.1.2.0 oid ro 1.3.6.1.4.1.32473.10.113.2
1.3.6.1.2.1.1.3.0 timeticks ro @uptime
1.3.6.1.2.1.1.4.0 string rw "" size=0..255
1.3.6.1.2.1.1.5.0 string rw "VRX-9000-S" size=0..255
1.3.6.1.2.1.1.6.0 string rw "" size=0..255
1.3.6.1.2.1.1.7.0 integer ro 2

# ---------------------------------------------------------------- interfaces
1.3.6.1.2.1.2.1.0 integer ro 18
1.3.6.1.2.1.2.2.1.1.{1..18} integer ro {}
1.3.6.1.2.1.2.2.1.2.{1..18} string ro "VRX-9000-S Port {}"
1.3.6.1.2.1.2.2.1.3.{1..18} integer ro 6
1.3.6.1.2.1.2.2.1.4.{1..18} integer ro 1518
1.3.6.1.2.1.2.2.1.5.{1..8} gauge ro 1000000000
1.3.6.1.2.1.2.2.1.5.{9..10} gauge ro 100000000
1.3.6.1.2.1.2.2.1.5.{11..16} gauge ro 0
1.3.6.1.2.1.2.2.1.5.17 gauge ro 1000000000
1.3.6.1.2.1.2.2.1.5.18 gauge ro 0
1.3.6.1.2.1.2.2.1.6.{1..18} hex ro 00:1A:2B:3C:4D:{x}
1.3.6.1.2.1.2.2.1.7.{1..18} integer rw 1 enum=1,2,3
1.3.6.1.2.1.2.2.1.8.{1..10} integer ro 1
1.3.6.1.2.1.2.2.1.8.{11..16} integer ro 2
1.3.6.1.2.1.2.2.1.8.17 integer ro 1
1.3.6.1.2.1.2.2.1.8.18 integer ro 2
1.3.6.1.2.1.2.2.1.9.{1..18} timeticks ro 0
1.3.6.1.2.1.2.2.1.10.{1..10} counter ro 3{}8472910
1.3.6.1.2.1.2.2.1.10.{11..16} counter ro 0
1.3.6.1.2.1.2.2.1.10.17 counter ro 918273645
1.3.6.1.2.1.2.2.1.10.18 counter ro 0
1.3.6.1.2.1.2.2.1.11.{1..10} counter ro 2{}84731
1.3.6.1.2.1.2.2.1.11.{11..16} counter ro 0
1.3.6.1.2.1.2.2.1.11.17 counter ro 1827364
1.3.6.1.2.1.2.2.1.11.18 counter ro 0
1.3.6.1.2.1.2.2.1.12.{1..18} counter ro 0
1.3.6.1.2.1.2.2.1.13.{1..18} counter ro 0
1.3.6.1.2.1.2.2.1.14.{1..18} counter ro 0
1.3.6.1.2.1.2.2.1.15.{1..18} counter ro 0
1.3.6.1.2.1.2.2.1.16.{1..10} counter ro 1{}6381027
1.3.6.1.2.1.2.2.1.16.{11..16} counter ro 0
1.3.6.1.2.1.2.2.1.16.17 counter ro 726354819
1.3.6.1.2.1.2.2.1.16.18 counter ro 0
1.3.6.1.2.1.2.2.1.17.{1..10} counter ro 1{}92837
1.3.6.1.2.1.2.2.1.17.{11..16} counter ro 0
1.3.6.1.2.1.2.2.1.17.17 counter ro 1526374
1.3.6.1.2.1.2.2.1.17.18 counter ro 0
1.3.6.1.2.1.2.2.1.18.{1..18} counter ro 0
1.3.6.1.2.1.2.2.1.19.{1..18} counter ro 0
1.3.6.1.2.1.2.2.1.20.{1..18} counter ro 0
1.3.6.1.2.1.2.2.1.21.{1..18} gauge ro 0
1.3.6.1.2.1.2.2.1.22.{1..18} oid ro 0.0

# ifXTable
1.3.6.1.2.1.31.1.1.1.1.{1..18} string ro "Port{}"
1.3.6.1.2.1.31.1.1.1.2.{1..18} counter ro 0
1.3.6.1.2.1.31.1.1.1.3.{1..18} counter ro 0
1.3.6.1.2.1.31.1.1.1.4.{1..18} counter ro 0
1.3.6.1.2.1.31.1.1.1.5.{1..18} counter ro 0
1.3.6.1.2.1.31.1.1.1.6.{1..10} counter64 ro 4{}3829104811
1.3.6.1.2.1.31.1.1.1.6.{11..18} counter64 ro 0
1.3.6.1.2.1.31.1.1.1.7.{1..18} counter64 ro 0
1.3.6.1.2.1.31.1.1.1.8.{1..18} counter64 ro 0
1.3.6.1.2.1.31.1.1.1.9.{1..18} counter64 ro 0
1.3.6.1.2.1.31.1.1.1.10.{1..10} counter64 ro 2{}1938475521
1.3.6.1.2.1.31.1.1.1.10.{11..18} counter64 ro 0
1.3.6.1.2.1.31.1.1.1.11.{1..18} counter64 ro 0
1.3.6.1.2.1.31.1.1.1.12.{1..18} counter64 ro 0
1.3.6.1.2.1.31.1.1.1.13.{1..18} counter64 ro 0
1.3.6.1.2.1.31.1.1.1.14.{1..18} integer rw 1 enum=1,2
1.3.6.1.2.1.31.1.1.1.15.{1..8} gauge ro 1000
1.3.6.1.2.1.31.1.1.1.15.{9..10} gauge ro 100
1.3.6.1.2.1.31.1.1.1.15.{11..16} gauge ro 0
1.3.6.1.2.1.31.1.1.1.15.17 gauge ro 1000
1.3.6.1.2.1.31.1.1.1.15.18 gauge ro 0
1.3.6.1.2.1.31.1.1.1.16.{1..18} integer rw 2 enum=1,2
1.3.6.1.2.1.31.1.1.1.17.{1..18} integer ro 1
1.3.6.1.2.1.31.1.1.1.18.{1..18} string rw "" size=0..64
1.3.6.1.2.1.31.1.1.1.19.{1..18} timeticks ro 0

# ---------------------------------------------------------------- bridge
1.3.6.1.2.1.17.1.1.0 hex ro 00:1A:2B:3C:4D:00
1.3.6.1.2.1.17.1.2.0 integer ro 18
1.3.6.1.2.1.17.1.3.0 integer ro 2
1.3.6.1.2.1.17.1.4.1.1.{1..18} integer ro {}
1.3.6.1.2.1.17.1.4.1.2.{1..18} integer ro {}
1.3.6.1.2.1.17.1.4.1.3.{1..18} oid ro 0.0
1.3.6.1.2.1.17.1.4.1.4.{1..18} counter ro 0
1.3.6.1.2.1.17.1.4.1.5.{1..18} counter ro 0

# Spanning tree: this unit is the root bridge.
1.3.6.1.2.1.17.2.1.0 integer ro 3
1.3.6.1.2.1.17.2.2.0 integer rw 32768 range=0..61440
1.3.6.1.2.1.17.2.3.0 timeticks ro @uptime
1.3.6.1.2.1.17.2.4.0 counter ro 1
1.3.6.1.2.1.17.2.5.0 hex ro 80:00:00:1A:2B:3C:4D:00
1.3.6.1.2.1.17.2.6.0 integer ro 0
1.3.6.1.2.1.17.2.7.0 integer ro 0
1.3.6.1.2.1.17.2.8.0 integer ro 2000
1.3.6.1.2.1.17.2.9.0 integer ro 200
1.3.6.1.2.1.17.2.10.0 integer ro 100
1.3.6.1.2.1.17.2.11.0 integer ro 1500
1.3.6.1.2.1.17.2.12.0 integer rw 2000 range=600..4000
1.3.6.1.2.1.17.2.13.0 integer rw 200 range=100..1000
1.3.6.1.2.1.17.2.14.0 integer rw 1500 range=400..3000
1.3.6.1.2.1.17.2.15.1.1.{1..18} integer ro {}
1.3.6.1.2.1.17.2.15.1.2.{1..18} integer rw 128 range=0..255
1.3.6.1.2.1.17.2.15.1.3.{1..10} integer ro 5
1.3.6.1.2.1.17.2.15.1.3.{11..16} integer ro 1
1.3.6.1.2.1.17.2.15.1.3.17 integer ro 5
1.3.6.1.2.1.17.2.15.1.3.18 integer ro 1
1.3.6.1.2.1.17.2.15.1.4.{1..18} integer rw 1 enum=1,2
1.3.6.1.2.1.17.2.15.1.5.{1..8} integer rw 20000 range=1..200000000
1.3.6.1.2.1.17.2.15.1.5.{9..10} integer rw 200000 range=1..200000000
1.3.6.1.2.1.17.2.15.1.5.{11..18} integer rw 20000 range=1..200000000
1.3.6.1.2.1.17.2.15.1.6.{1..18} hex ro 80:00:00:1A:2B:3C:4D:00
1.3.6.1.2.1.17.2.15.1.7.{1..18} integer ro 0
1.3.6.1.2.1.17.2.15.1.8.{1..18} hex ro 80:00:00:1A:2B:3C:4D:00
1.3.6.1.2.1.17.2.15.1.9.{1..18} hex ro 80:{x}
1.3.6.1.2.1.17.2.15.1.10.{1..18} counter ro 1

# Transparent bridging.
1.3.6.1.2.1.17.4.1.0 counter ro 0
1.3.6.1.2.1.17.4.2.0 integer rw 300 range=10..1000000
1.3.6.1.2.1.17.4.3.1.1.{1..18} integer ro {}
1.3.6.1.2.1.17.4.3.1.2.{1..18} integer ro 1500
1.3.6.1.2.1.17.4.3.1.3.{1..18} counter ro 0
1.3.6.1.2.1.17.4.3.1.4.{1..18} counter ro 0
1.3.6.1.2.1.17.4.3.1.5.{1..18} counter ro 0

# ---------------------------------------------------------------- 802.1Q
1.3.6.1.2.1.17.7.1.1.1.0 integer ro 1
1.3.6.1.2.1.17.7.1.1.2.0 integer ro 4094
1.3.6.1.2.1.17.7.1.1.3.0 gauge ro 256
1.3.6.1.2.1.17.7.1.1.4.0 gauge ro @vlan-count
1.3.6.1.2.1.17.7.1.1.5.0 integer rw 2 enum=1,2

# Unicast forwarding table; vrx-sim --fdb-entries fills the rows.
column 1.3.6.1.2.1.17.7.1.2.2.1.2 integer ro -
column 1.3.6.1.2.1.17.7.1.2.2.1.3 integer ro -

1.3.6.1.2.1.17.7.1.4.1.0 counter ro 0

# Current VLANs: the device keeps them equal to the active static VLANs.
# Columns: 3 FDB ID, 4 egress ports, 5 untagged ports, 6 status, 7 creation time.
column 1.3.6.1.2.1.17.7.1.4.2.1.3 gauge ro -
column 1.3.6.1.2.1.17.7.1.4.2.1.4 hex ro -
column 1.3.6.1.2.1.17.7.1.4.2.1.5 hex ro -
column 1.3.6.1.2.1.17.7.1.4.2.1.6 integer ro -
column 1.3.6.1.2.1.17.7.1.4.2.1.7 timeticks ro -

# Static VLANs; port lists have 8 octets (the 64 port slots of the unit, the
# first 18 bits are its ports), also after a shorter write.
column 1.3.6.1.2.1.17.7.1.4.3.1.1 string rc "" size=0..32
column 1.3.6.1.2.1.17.7.1.4.3.1.2 hex rc 00:00:00:00:00:00:00:00 portlist=8
column 1.3.6.1.2.1.17.7.1.4.3.1.3 hex rc 00:00:00:00:00:00:00:00 portlist=8
column 1.3.6.1.2.1.17.7.1.4.3.1.4 hex rc 00:00:00:00:00:00:00:00 portlist=8
column 1.3.6.1.2.1.17.7.1.4.3.1.5 integer rc -
1.3.6.1.2.1.17.7.1.4.3.1.1.1 string rc "default"
1.3.6.1.2.1.17.7.1.4.3.1.2.1 hex rc FF:FF:C0:00:00:00:00:00
1.3.6.1.2.1.17.7.1.4.3.1.3.1 hex rc 00:00:00:00:00:00:00:00
1.3.6.1.2.1.17.7.1.4.3.1.4.1 hex rc FF:FF:C0:00:00:00:00:00
1.3.6.1.2.1.17.7.1.4.3.1.5.1 integer rc 1
1.3.6.1.2.1.17.7.1.4.3.1.1.100 string rc "servers"
1.3.6.1.2.1.17.7.1.4.3.1.2.100 hex rc C0:00:80:00:00:00:00:00
1.3.6.1.2.1.17.7.1.4.3.1.3.100 hex rc 00:00:00:00:00:00:00:00
1.3.6.1.2.1.17.7.1.4.3.1.4.100 hex rc 00:00:00:00:00:00:00:00
1.3.6.1.2.1.17.7.1.4.3.1.5.100 integer rc 1
1.3.6.1.2.1.17.7.1.4.4.0 integer ro @next-free-vlan

# Per-port VLAN settings.
1.3.6.1.2.1.17.7.1.4.5.1.1.{1..18} gauge rw 1 range=1..4094
1.3.6.1.2.1.17.7.1.4.5.1.2.{1..18} integer rw 1 enum=1,2
1.3.6.1.2.1.17.7.1.4.5.1.3.{1..18} integer rw 2 enum=1,2
1.3.6.1.2.1.17.7.1.4.5.1.4.{1..18} integer rw 2 enum=1,2
1.3.6.1.2.1.17.7.1.4.5.1.5.{1..18} counter ro 0
1.3.6.1.2.1.17.7.1.4.5.1.6.{1..18} hex ro 00:00:00:00:00:00

# ---------------------------------------------------------------- 802.1X
# Authentication control: 1 enabled, 2 disabled.
1.0.8802.1.1.1.1.1.1.0 integer rw 2 enum=1,2

# ---------------------------------------------------------------- vendor
# Front panel LEDs: power, console, then a status and a code octet per port.
1.3.6.1.4.1.32473.11.113.1.2.2.1.1.5.0 hex ro @front-panel-leds
# RMON state: 2 disabled, 3 enabled.
1.3.6.1.4.1.32473.11.113.1.2.2.1.2.16.0 integer rw 3 enum=2,3
# Alarm on link change: 1 other, 2 disabled, 3 enabled.
1.3.6.1.4.1.32473.11.113.1.2.2.1.3.3.0 integer rw 3 enum=2,3
# Agent information: protocol snmp-ip, console not in use, last file
# transfer complete, dual image supported, serial number.
1.3.6.1.4.1.32473.12.1.1.1.0 integer ro 2
1.3.6.1.4.1.32473.12.1.1.3.0 integer ro 3
1.3.6.1.4.1.32473.12.1.1.5.0 integer ro 7
1.3.6.1.4.1.32473.12.1.1.6.1.0 integer ro 7
1.3.6.1.4.1.32473.12.1.1.6.2.0 integer ro 9
1.3.6.1.4.1.32473.12.1.1.6.3.0 integer ro 8
1.3.6.1.4.1.32473.12.1.1.7.0 integer ro 1
1.3.6.1.4.1.32473.12.1.1.12.0 string ro "QV90S1A2B3C4D"
# System reset: 3 warm-start, 4 no-reset (what it reads while nothing happens).
1.3.6.1.4.1.32473.12.1.2.3.0 integer rw 4 enum=3,4
# Safeguard engine thresholds, percent of CPU load; the falling one is never
# above the rising one (a device rule).
1.3.6.1.4.1.32473.12.19.2.1.0 integer rw 80 range=20..100
1.3.6.1.4.1.32473.12.19.2.2.0 integer rw 20 range=20..100
# Spanning-tree version: 0 stp, 1 rstp, 2 mstp.
1.3.6.1.4.1.32473.12.15.1.2.0 integer rw 1 enum=0,1,2

# ---------------------------------------------------------------- generated windows
# Tables of windows the module builds from its descriptor tables.
#
# CFM maintenance domains (rows created with createAndGo, removed with
# destroy); two domains are configured.
table 1.3.111.2.802.1.1.8.1.5.2.1 int:1..4294967295 rowstatus=8  # dot1agCfmMdEntry
column 1.3.111.2.802.1.1.8.1.5.2.1.2 integer rc 4 enum=1,2,3,4
column 1.3.111.2.802.1.1.8.1.5.2.1.3 string rc "" size=0..43
column 1.3.111.2.802.1.1.8.1.5.2.1.4 integer rc 0 range=0..7
column 1.3.111.2.802.1.1.8.1.5.2.1.5 integer rc 1 enum=1,2,3
column 1.3.111.2.802.1.1.8.1.5.2.1.6 integer rc 1 enum=1,2,3,4
column 1.3.111.2.802.1.1.8.1.5.2.1.8 integer rc -
1.3.111.2.802.1.1.8.1.5.2.1.2.1 integer rc 4
1.3.111.2.802.1.1.8.1.5.2.1.3.1 string rc "operators"
1.3.111.2.802.1.1.8.1.5.2.1.4.1 integer rc 5
1.3.111.2.802.1.1.8.1.5.2.1.5.1 integer rc 1
1.3.111.2.802.1.1.8.1.5.2.1.6.1 integer rc 1
1.3.111.2.802.1.1.8.1.5.2.1.8.1 integer rc 1
1.3.111.2.802.1.1.8.1.5.2.1.2.2 integer rc 4
1.3.111.2.802.1.1.8.1.5.2.1.3.2 string rc "customers"
1.3.111.2.802.1.1.8.1.5.2.1.4.2 integer rc 3
1.3.111.2.802.1.1.8.1.5.2.1.5.2 integer rc 2
1.3.111.2.802.1.1.8.1.5.2.1.6.2 integer rc 1
1.3.111.2.802.1.1.8.1.5.2.1.8.2 integer rc 1

# PPPoE circuit ID insertion: global state (1 enabled, 2 disabled) and the
# per-port settings (circuit ID 1 switch-ip, 2 switch-mac, 3 udf-string).
1.3.6.1.4.1.32473.12.79.1.1.0 integer rw 2 enum=1,2
table 1.3.6.1.4.1.32473.12.79.1.2.1.1 int:1..18                  # PPPoE port entry
1.3.6.1.4.1.32473.12.79.1.2.1.1.1.{1..18} integer ro {}
1.3.6.1.4.1.32473.12.79.1.2.1.1.2.{1..18} integer rw 2 enum=1,2
1.3.6.1.4.1.32473.12.79.1.2.1.1.3.{1..18} integer rw 1 enum=1,2,3
1.3.6.1.4.1.32473.12.79.1.2.1.1.4.{1..18} string rw "" size=0..64

# Static unicast filtering: an entry comes with a write of its status
# (3 permanent, 4 deleteOnReset, 5 deleteOnTimeout) and goes with invalid (2).
table 1.3.6.1.2.1.17.7.1.3.1.1 int:1..4094,mac,int:0..18 entrystatus=4:2  # dot1qStaticUnicastEntry
column 1.3.6.1.2.1.17.7.1.3.1.1.3 hex rc 00:00:00:00:00:00:00:00 portlist=8
column 1.3.6.1.2.1.17.7.1.3.1.1.4 integer rc 3 enum=2,3,4,5
1.3.6.1.2.1.17.7.1.3.1.1.3.1.0.26.43.0.0.153.0 hex rc 30:00:00:00:00:00:00:00
1.3.6.1.2.1.17.7.1.3.1.1.4.1.0.26.43.0.0.153.0 integer rc 3

# ---------------------------------------------------------------- dedicated windows
# Summer time: status 0 disable, 1 repeating, 2 annual; offset in minutes.
# A repeating rule is six octets: week of the month (0 last, 1-4), weekday
# in two octets (1 Sunday to 7 Saturday), month, hour, minute: from the 2nd
# Sunday of March 02:00 to the last Sunday of October 03:00.
# An annual rule is four octets: day, month, hour, minute: from 25 March
# 02:00 to 28 October 03:00.
1.3.6.1.4.1.32473.12.10.12.1.0 integer rw 1 enum=0,1,2
1.3.6.1.4.1.32473.12.10.12.2.0 integer rw 60 enum=30,60,90,120
1.3.6.1.4.1.32473.12.10.12.3.0 hex rw 02:00:01:03:02:00
1.3.6.1.4.1.32473.12.10.12.4.0 hex rw 00:00:01:0A:03:00
1.3.6.1.4.1.32473.12.10.12.5.0 hex rw 19:03:02:00
1.3.6.1.4.1.32473.12.10.12.6.0 hex rw 1C:0A:03:00

# Clock capacity: system time, SNTP, summer time and a real-time clock.
1.3.6.1.4.1.32473.12.10.1.0 hex ro F0

# Login and enable method lists, indexed by their name. Methods: 1 tacacs,
# 2 xtacacs, 3 tacacs-plus, 4 RADIUS, 5 server-group, 6 local (enable
# lists: 7 local-enable), 8 none, 9 other (no method). The list "default"
# always exists: the device refuses to destroy it.
table 1.3.6.1.4.1.32473.12.5.3.1 string rowstatus=10   # login method lists
1.3.6.1.4.1.32473.12.5.3.1.2.7.100.101.102.97.117.108.116 integer rc 6 enum=1,2,3,4,5,6,8,9
1.3.6.1.4.1.32473.12.5.3.1.3.7.100.101.102.97.117.108.116 string rc "" size=0..15
1.3.6.1.4.1.32473.12.5.3.1.4.7.100.101.102.97.117.108.116 integer rc 9 enum=1,2,3,4,5,6,8,9
1.3.6.1.4.1.32473.12.5.3.1.5.7.100.101.102.97.117.108.116 string rc "" size=0..15
1.3.6.1.4.1.32473.12.5.3.1.6.7.100.101.102.97.117.108.116 integer rc 9 enum=1,2,3,4,5,6,8,9
1.3.6.1.4.1.32473.12.5.3.1.7.7.100.101.102.97.117.108.116 string rc "" size=0..15
1.3.6.1.4.1.32473.12.5.3.1.8.7.100.101.102.97.117.108.116 integer rc 9 enum=1,2,3,4,5,6,8,9
1.3.6.1.4.1.32473.12.5.3.1.9.7.100.101.102.97.117.108.116 string rc "" size=0..15
1.3.6.1.4.1.32473.12.5.3.1.10.7.100.101.102.97.117.108.116 integer rc 1
# "remote": the server group "radius_grp", then the local users.
1.3.6.1.4.1.32473.12.5.3.1.2.6.114.101.109.111.116.101 integer rc 5 enum=1,2,3,4,5,6,8,9
1.3.6.1.4.1.32473.12.5.3.1.3.6.114.101.109.111.116.101 string rc "radius_grp" size=0..15
1.3.6.1.4.1.32473.12.5.3.1.4.6.114.101.109.111.116.101 integer rc 6 enum=1,2,3,4,5,6,8,9
1.3.6.1.4.1.32473.12.5.3.1.5.6.114.101.109.111.116.101 string rc "" size=0..15
1.3.6.1.4.1.32473.12.5.3.1.6.6.114.101.109.111.116.101 integer rc 9 enum=1,2,3,4,5,6,8,9
1.3.6.1.4.1.32473.12.5.3.1.7.6.114.101.109.111.116.101 string rc "" size=0..15
1.3.6.1.4.1.32473.12.5.3.1.8.6.114.101.109.111.116.101 integer rc 9 enum=1,2,3,4,5,6,8,9
1.3.6.1.4.1.32473.12.5.3.1.9.6.114.101.109.111.116.101 string rc "" size=0..15
1.3.6.1.4.1.32473.12.5.3.1.10.6.114.101.109.111.116.101 integer rc 1
table 1.3.6.1.4.1.32473.12.5.4.1 string rowstatus=10   # enable method lists
1.3.6.1.4.1.32473.12.5.4.1.2.7.100.101.102.97.117.108.116 integer rc 7 enum=1,2,3,4,5,7,8,9
1.3.6.1.4.1.32473.12.5.4.1.3.7.100.101.102.97.117.108.116 string rc "" size=0..15
1.3.6.1.4.1.32473.12.5.4.1.4.7.100.101.102.97.117.108.116 integer rc 9 enum=1,2,3,4,5,7,8,9
1.3.6.1.4.1.32473.12.5.4.1.5.7.100.101.102.97.117.108.116 string rc "" size=0..15
1.3.6.1.4.1.32473.12.5.4.1.6.7.100.101.102.97.117.108.116 integer rc 9 enum=1,2,3,4,5,7,8,9
1.3.6.1.4.1.32473.12.5.4.1.7.7.100.101.102.97.117.108.116 string rc "" size=0..15
1.3.6.1.4.1.32473.12.5.4.1.8.7.100.101.102.97.117.108.116 integer rc 9 enum=1,2,3,4,5,7,8,9
1.3.6.1.4.1.32473.12.5.4.1.9.7.100.101.102.97.117.108.116 string rc "" size=0..15
1.3.6.1.4.1.32473.12.5.4.1.10.7.100.101.102.97.117.108.116 integer rc 1
# Server group members (group name, server address, protocol): "add" (1)
# joins a server to a group, "delete" (2) takes it out.
table 1.3.6.1.4.1.32473.12.5.12.1 string,ipv4,int entrystatus=4:2   # server group members

# Ethernet flow control of each port (indexed like the interfaces): the
# control functions supported (bit 0: pause), unknown opcodes received;
# pause admin and operational mode (1 disabled, 2 enabledXmit, 3 enabledRcv,
# 4 enabledXmitAndRcv; a port without link operates disabled) and the pause
# frames received and sent.
table 1.3.6.1.2.1.10.7.9.1 int:1..18                      # dot3ControlEntry
table 1.3.6.1.2.1.10.7.10.1 int:1..18                     # dot3PauseEntry
1.3.6.1.2.1.10.7.9.1.1.{1..18} hex ro 80
1.3.6.1.2.1.10.7.9.1.2.{1..18} counter ro 0
1.3.6.1.2.1.10.7.10.1.1.{1..18} integer rw 4 enum=1,2,3,4
1.3.6.1.2.1.10.7.10.1.2.{1..10} integer ro 4
1.3.6.1.2.1.10.7.10.1.2.{11..16} integer ro 1
1.3.6.1.2.1.10.7.10.1.2.17 integer ro 4
1.3.6.1.2.1.10.7.10.1.2.18 integer ro 1
1.3.6.1.2.1.10.7.10.1.3.{1..10} counter ro {}41
1.3.6.1.2.1.10.7.10.1.3.{11..16} counter ro 0
1.3.6.1.2.1.10.7.10.1.3.17 counter ro 1741
1.3.6.1.2.1.10.7.10.1.3.18 counter ro 0
1.3.6.1.2.1.10.7.10.1.4.{1..10} counter ro {}07
1.3.6.1.2.1.10.7.10.1.4.{11..16} counter ro 0
1.3.6.1.2.1.10.7.10.1.4.17 counter ro 1207
1.3.6.1.2.1.10.7.10.1.4.18 counter ro 0

# ---------------------------------------------------------------- table editors
# ARP entries (ipNetToPhysicalTable) by interface, address type (1 ipv4,
# 2 ipv6) and address. The address is an InetAddress, so the index gives
# its length before its octets: 1.1.4.10.90.90.1 is 10.90.90.1 on
# interface 1. Type 3 dynamic, 4 static; state 1 reachable, 6 unknown.
table 1.3.6.1.2.1.4.35.1 int:1..2147483647,int:0..16,string rowstatus=8  # ipNetToPhysicalEntry
column 1.3.6.1.2.1.4.35.1.4 hex rc - size=6..6
column 1.3.6.1.2.1.4.35.1.6 integer rc 4 enum=1,2,3,4,5
column 1.3.6.1.2.1.4.35.1.7 integer ro 6
column 1.3.6.1.2.1.4.35.1.8 integer rc -
1.3.6.1.2.1.4.35.1.4.1.1.4.10.90.90.1 hex rc 00:1A:2B:90:00:01
1.3.6.1.2.1.4.35.1.6.1.1.4.10.90.90.1 integer rc 3
1.3.6.1.2.1.4.35.1.7.1.1.4.10.90.90.1 integer ro 1
1.3.6.1.2.1.4.35.1.8.1.1.4.10.90.90.1 integer rc 1
1.3.6.1.2.1.4.35.1.4.1.1.4.10.90.90.20 hex rc 00:1A:2B:90:00:14
1.3.6.1.2.1.4.35.1.6.1.1.4.10.90.90.20 integer rc 4
1.3.6.1.2.1.4.35.1.7.1.1.4.10.90.90.20 integer ro 1
1.3.6.1.2.1.4.35.1.8.1.1.4.10.90.90.20 integer rc 1

# IPv6 static routes by destination (sixteen octets), prefix length,
# interface name and next hop: the default route of interface "System" via
# fe80::21a:2bff:fe00:1. Metric 1-65535; protocol 3 (set by management).
table 1.3.6.1.4.1.32473.12.26.3.1.1 ipv6,int:0..128,string,ipv6 rowstatus=7  # IPv6 static route entry
column 1.3.6.1.4.1.32473.12.26.3.1.1.5 integer rc 1 range=1..65535
column 1.3.6.1.4.1.32473.12.26.3.1.1.6 integer ro 3
column 1.3.6.1.4.1.32473.12.26.3.1.1.7 integer rc -
1.3.6.1.4.1.32473.12.26.3.1.1.5.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.6.83.121.115.116.101.109.254.128.0.0.0.0.0.0.2.26.43.255.254.0.0.1 integer rc 1
1.3.6.1.4.1.32473.12.26.3.1.1.6.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.6.83.121.115.116.101.109.254.128.0.0.0.0.0.0.2.26.43.255.254.0.0.1 integer ro 3
1.3.6.1.4.1.32473.12.26.3.1.1.7.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.6.83.121.115.116.101.109.254.128.0.0.0.0.0.0.2.26.43.255.254.0.0.1 integer rc 1

# Protocol VLAN ports (dot1vProtocolPortTable) by port and protocol group,
# with the vendor's group priority of the same rows (-1: none, else 0-7),
# which comes and goes with the port row.
table 1.3.6.1.2.1.17.7.1.5.2.1 int:1..18,int:1..2147483647 rowstatus=3  # dot1vProtocolPortEntry
column 1.3.6.1.2.1.17.7.1.5.2.1.2 integer rc - range=1..4094
column 1.3.6.1.2.1.17.7.1.5.2.1.3 integer rc -
1.3.6.1.2.1.17.7.1.5.2.1.2.1.1 integer rc 10
1.3.6.1.2.1.17.7.1.5.2.1.3.1.1 integer rc 1
1.3.6.1.2.1.17.7.1.5.2.1.2.2.2 integer rc 100
1.3.6.1.2.1.17.7.1.5.2.1.3.2.2 integer rc 1
table 1.3.6.1.4.1.32473.12.16.1.2.1 int:1..18,int:1..2147483647  # group priority entry
column 1.3.6.1.4.1.32473.12.16.1.2.1.1 integer rw -1 range=-1..7
1.3.6.1.4.1.32473.12.16.1.2.1.1.1.1 integer rw 3
1.3.6.1.4.1.32473.12.16.1.2.1.1.2.2 integer rw -1
# ---------------------------------------------------------------- access profiles
# Masks (one per profile ID) and the rules under them; CPU interface
# filtering has profiles 1-3 with access IDs 1-5. Rules need their mask;
# a mask cannot be changed, only destroyed (its rules go with it). The
# four ACL rule tables share the ACL's rule entries.
limit acl-rules-per-profile 256
limit acl-rule-entries 1536
table 1.3.6.1.4.1.32473.12.9.2.1.1 int:1..512 rowstatus=8                 # Ethernet masks
table 1.3.6.1.4.1.32473.12.9.2.2.1 int:1..512 rowstatus=19                # IP masks
table 1.3.6.1.4.1.32473.12.9.2.4.1 int:1..512 rowstatus=7                 # IPv6 masks
table 1.3.6.1.4.1.32473.12.9.2.10.1.1 int:1..512 rowstatus=9              # packet content masks
table 1.3.6.1.4.1.32473.12.9.3.1.1 int:1..512,int:1..65535 rowstatus=15   # Ethernet rules
table 1.3.6.1.4.1.32473.12.9.3.2.1 int:1..512,int:1..65535 rowstatus=22   # IP rules
table 1.3.6.1.4.1.32473.12.9.3.4.1 int:1..512,int:1..65535 rowstatus=11   # IPv6 rules
table 1.3.6.1.4.1.32473.12.9.3.10.1.1 int:1..512,int:0..65535 rowstatus=21 # packet content rules
table 1.3.6.1.4.1.32473.12.9.3.8.1 int:1..512,int:0..65535                # ACL counters, one per rule
table 1.3.6.1.4.1.32473.12.9.4.1.1 int:1..3 rowstatus=8                   # CPU Ethernet masks
table 1.3.6.1.4.1.32473.12.9.4.2.1 int:1..3 rowstatus=19                  # CPU IP masks
table 1.3.6.1.4.1.32473.12.9.4.3.1 int:1..3 rowstatus=7                   # CPU packet content masks
table 1.3.6.1.4.1.32473.12.9.4.4.1 int:1..200 rowstatus=7                 # CPU IPv6 masks
table 1.3.6.1.4.1.32473.12.9.5.1.1 int:1..3,int:1..5 rowstatus=9          # CPU Ethernet rules
table 1.3.6.1.4.1.32473.12.9.5.2.1 int:1..3,int:1..5 rowstatus=16         # CPU IP rules
table 1.3.6.1.4.1.32473.12.9.5.3.1 int:1..3,int:1..5 rowstatus=9          # CPU packet content rules
table 1.3.6.1.4.1.32473.12.9.5.4.1 int:1..200,int:1..5 rowstatus=8        # CPU IPv6 rules
# DHCP offer permits: by server address and client MAC.
table 1.3.6.1.4.1.32473.12.37.1.1.1 ipv4,mac rowstatus=4
# Port mirroring: the ports whose received (RX) and sent (TX) frames are
# copied, the port they are copied to (never one of them) and the state
# (2 disabled, 3 enabled).
1.3.6.1.4.1.32473.11.113.1.2.2.6.2.0 hex rw 60:00:00:00:00:00:00:00 portlist=8
1.3.6.1.4.1.32473.11.113.1.2.2.6.3.0 hex rw 40:00:00:00:00:00:00:00 portlist=8
1.3.6.1.4.1.32473.11.113.1.2.2.6.4.0 integer rw 1 range=1..18
1.3.6.1.4.1.32473.11.113.1.2.2.6.5.0 integer rw 2 enum=2,3

# Trunk groups 1-9: master port, member ports (2 to 8, the master among
# them, no port in two groups), type (1 static, 2 lacp), active ports (the
# members with a link), row status and flooding port (the master).
# Group 1 joins the 100M ports 9 and 10.
table 1.3.6.1.4.1.32473.11.113.1.2.2.4.3.1 int:1..9 rowstatus=6   # trunk group entry
column 1.3.6.1.4.1.32473.11.113.1.2.2.4.3.1.2 integer rc 0 range=0..18
column 1.3.6.1.4.1.32473.11.113.1.2.2.4.3.1.3 hex rc 00:00:00:00:00:00:00:00 portlist=8
column 1.3.6.1.4.1.32473.11.113.1.2.2.4.3.1.4 integer rc 1 enum=1,2
column 1.3.6.1.4.1.32473.11.113.1.2.2.4.3.1.5 hex ro 00:00:00:00:00:00:00:00
column 1.3.6.1.4.1.32473.11.113.1.2.2.4.3.1.6 integer rc -
column 1.3.6.1.4.1.32473.11.113.1.2.2.4.3.1.7 integer ro 0
1.3.6.1.4.1.32473.11.113.1.2.2.4.3.1.2.1 integer rc 9
1.3.6.1.4.1.32473.11.113.1.2.2.4.3.1.3.1 hex rc 00:C0:00:00:00:00:00:00
1.3.6.1.4.1.32473.11.113.1.2.2.4.3.1.4.1 integer rc 1
1.3.6.1.4.1.32473.11.113.1.2.2.4.3.1.5.1 hex ro 00:C0:00:00:00:00:00:00
1.3.6.1.4.1.32473.11.113.1.2.2.4.3.1.6.1 integer rc 1
1.3.6.1.4.1.32473.11.113.1.2.2.4.3.1.7.1 integer ro 9

# Deleting one port-security entry: VLAN name, global port (0: none), MAC
# address and the activity (1 none, 2 start: "start" deletes the entry and
# reads back "none").
1.3.6.1.4.1.32473.11.113.1.2.2.15.3.1.0 string rw "" size=0..32
1.3.6.1.4.1.32473.11.113.1.2.2.15.3.2.0 integer rw 0 range=0..768
1.3.6.1.4.1.32473.11.113.1.2.2.15.3.3.0 hex rw 00:00:00:00:00:00 size=6..6
1.3.6.1.4.1.32473.11.113.1.2.2.15.3.4.0 integer rw 1 enum=1,2

# CoS bandwidth control per port and class 0-7: the maximum rate in Kbit/s,
# 0 for no limit or 64 to 1024000. Ports 1-4 limit class 7 to 2048.
table 1.3.6.1.4.1.32473.12.61.3.9.1 int:1..18,int:0..7   # CoS bandwidth entry
column 1.3.6.1.4.1.32473.12.61.3.9.1.3 integer rw 0 range=0..1024000
1.3.6.1.4.1.32473.12.61.3.9.1.3.{1..18}.0 integer rw 0 range=0..1024000
1.3.6.1.4.1.32473.12.61.3.9.1.3.{1..18}.1 integer rw 0 range=0..1024000
1.3.6.1.4.1.32473.12.61.3.9.1.3.{1..18}.2 integer rw 0 range=0..1024000
1.3.6.1.4.1.32473.12.61.3.9.1.3.{1..18}.3 integer rw 0 range=0..1024000
1.3.6.1.4.1.32473.12.61.3.9.1.3.{1..18}.4 integer rw 0 range=0..1024000
1.3.6.1.4.1.32473.12.61.3.9.1.3.{1..18}.5 integer rw 0 range=0..1024000
1.3.6.1.4.1.32473.12.61.3.9.1.3.{1..18}.6 integer rw 0 range=0..1024000
1.3.6.1.4.1.32473.12.61.3.9.1.3.{1..4}.7 integer rw 2048 range=0..1024000
1.3.6.1.4.1.32473.12.61.3.9.1.3.{5..18}.7 integer rw 0 range=0..1024000
# Spanning tree: state (2 disabled, 3 enabled), then the bridge parameters
# in milliseconds (the version, 0 stp, 1 rstp, 2 mstp, is above): max age,
# hello time, forward delay, max hops, TX hold count, forward BPDU (2
# disabled, 3 enabled). The timers keep the spanning-tree timer relation
# (a device rule).
1.3.6.1.4.1.32473.12.15.1.1.0 integer rw 2 enum=2,3
1.3.6.1.4.1.32473.12.15.1.3.0 integer rw 2000 range=600..4000
1.3.6.1.4.1.32473.12.15.1.4.0 integer rw 200 range=100..200
1.3.6.1.4.1.32473.12.15.1.5.0 integer rw 1500 range=400..3000
1.3.6.1.4.1.32473.12.15.1.6.0 integer rw 20 range=6..40
1.3.6.1.4.1.32473.12.15.1.7.0 integer rw 6 range=1..10
1.3.6.1.4.1.32473.12.15.1.8.0 integer rw 3 enum=2,3

# SMTP client: state (2 disabled, 3 enabled), server address and port, the
# switch's own mail address, the test mail's subject and content, and the
# test-mail action (1 send, reads 2 noAction; refused while SMTP is disabled).
1.3.6.1.4.1.32473.12.29.1.1.0 integer rw 2 enum=2,3
1.3.6.1.4.1.32473.12.29.1.2.0 ipaddress rw 0.0.0.0
1.3.6.1.4.1.32473.12.29.1.3.0 integer rw 25 range=0..65535
1.3.6.1.4.1.32473.12.29.1.4.0 string rw "" size=0..64
1.3.6.1.4.1.32473.12.29.1.5.0 string rw "" size=0..128
1.3.6.1.4.1.32473.12.29.1.6.0 string rw "" size=0..512
1.3.6.1.4.1.32473.12.29.1.7.0 integer rw 2 enum=1,2

# System log hosts 1-4: address, facility (0-7: local0-local7), severity
# (1 all, 2 warning, 3 informational), UDP port (514 or 6000-65535, a device
# rule), state (2 disabled, 3 enabled); one host is configured.
table 1.3.6.1.4.1.32473.12.12.2.1 int:1..4 rowstatus=7          # system log host entry
column 1.3.6.1.4.1.32473.12.12.2.1.2 ipaddress rc 0.0.0.0
column 1.3.6.1.4.1.32473.12.12.2.1.3 integer rc 0 range=0..7
column 1.3.6.1.4.1.32473.12.12.2.1.4 integer rc 1 enum=1,2,3
column 1.3.6.1.4.1.32473.12.12.2.1.5 integer rc 514 range=0..65535
column 1.3.6.1.4.1.32473.12.12.2.1.6 integer rc 2 enum=2,3
column 1.3.6.1.4.1.32473.12.12.2.1.7 integer rc -
1.3.6.1.4.1.32473.12.12.2.1.2.1 ipaddress rc 192.0.2.10
1.3.6.1.4.1.32473.12.12.2.1.3.1 integer rc 0
1.3.6.1.4.1.32473.12.12.2.1.4.1 integer rc 1
1.3.6.1.4.1.32473.12.12.2.1.5.1 integer rc 514
1.3.6.1.4.1.32473.12.12.2.1.6.1 integer rc 3
1.3.6.1.4.1.32473.12.12.2.1.7.1 integer rc 1

# Files the agent can load or save: the firmware image and the configuration.
# Description, server address, transfer type (2 network-load, 3
# out-of-band-load), file name, locate ID, load type (2 upload, 3
# download), control (3 start, 4 delete, 5 config-as-bootup-fw act at once
# and read 2 inactive again, a device rule), increment (1 true, 2 false),
# multiple image control ID, server IPv6 address.
table 1.3.6.1.4.1.32473.12.1.2.1.1 int:1..2                    # update file entry
1.3.6.1.4.1.32473.12.1.2.1.1.1.{1..2} integer ro {}
1.3.6.1.4.1.32473.12.1.2.1.1.2.1 string rw "Firmware" size=0..64
1.3.6.1.4.1.32473.12.1.2.1.1.2.2 string rw "Configuration" size=0..64
1.3.6.1.4.1.32473.12.1.2.1.1.3.{1..2} ipaddress rw 192.0.2.20
1.3.6.1.4.1.32473.12.1.2.1.1.4.{1..2} integer rw 2 enum=2,3
1.3.6.1.4.1.32473.12.1.2.1.1.5.1 string rw "vrx90s.had" size=0..128
1.3.6.1.4.1.32473.12.1.2.1.1.5.2 string rw "vrx90s.cfg" size=0..128
1.3.6.1.4.1.32473.12.1.2.1.1.6.{1..2} integer rw 1 range=1..16
1.3.6.1.4.1.32473.12.1.2.1.1.7.{1..2} integer rw 3 enum=2,3
1.3.6.1.4.1.32473.12.1.2.1.1.8.{1..2} integer rw 2 enum=2,3,4,5
1.3.6.1.4.1.32473.12.1.2.1.1.9.{1..2} integer rw 2 enum=1,2
1.3.6.1.4.1.32473.12.1.2.1.1.10.{1..2} integer rw {} range=1..2
1.3.6.1.4.1.32473.12.1.2.1.1.12.{1..2} hex rw 00000000000000000000000000000000 size=16..16

# Member switches of the cluster (IDs 1-32): name, MAC address, firmware,
# capability, platform and hold time are the member's own; a member is
# added with its candidate ID, password and createAndGo, removed with
# destroy. One member is in the cluster.
table 1.3.6.1.4.1.32473.12.8.1.3.1 int:1..32 rowstatus=10      # member switch entry
column 1.3.6.1.4.1.32473.12.8.1.3.1.2 string ro "VRX-9000-S"
column 1.3.6.1.4.1.32473.12.8.1.3.1.3 hex ro 00:1A:2B:00:00:00
column 1.3.6.1.4.1.32473.12.8.1.3.1.4 string ro "1.00.010"
column 1.3.6.1.4.1.32473.12.8.1.3.1.5 string ro "Member Switch"
column 1.3.6.1.4.1.32473.12.8.1.3.1.6 string ro "VRX-9000-S L2 Switch"
column 1.3.6.1.4.1.32473.12.8.1.3.1.7 integer ro 100
column 1.3.6.1.4.1.32473.12.8.1.3.1.8 integer rc - range=1..32
column 1.3.6.1.4.1.32473.12.8.1.3.1.9 string rc "" size=0..32
column 1.3.6.1.4.1.32473.12.8.1.3.1.10 integer rc -
1.3.6.1.4.1.32473.12.8.1.3.1.2.1 string ro "VRX-9000-S"
1.3.6.1.4.1.32473.12.8.1.3.1.3.1 hex ro 00:1A:2B:00:01:01
1.3.6.1.4.1.32473.12.8.1.3.1.4.1 string ro "1.00.010"
1.3.6.1.4.1.32473.12.8.1.3.1.5.1 string ro "Member Switch"
1.3.6.1.4.1.32473.12.8.1.3.1.6.1 string ro "VRX-9000-S L2 Switch"
1.3.6.1.4.1.32473.12.8.1.3.1.7.1 integer ro 100
1.3.6.1.4.1.32473.12.8.1.3.1.8.1 integer rc 1
1.3.6.1.4.1.32473.12.8.1.3.1.9.1 string rc ""
1.3.6.1.4.1.32473.12.8.1.3.1.10.1 integer rc 1

# ---------------------------------------------------------------- access protection
# SSL: state 2 disabled, 3 enabled; cipher suites one octet (bit 8 of the
# high digit RSA-with-RC4-128-MD5, 4 RSA-with-3DES, 2 DHE-DSS-with-3DES,
# 1 RSA-EXPORT-with-RC4-40); session cache time-out in seconds.
1.3.6.1.4.1.32473.12.7.1.1.0 integer rw 3 enum=2,3
1.3.6.1.4.1.32473.12.7.1.2.0 hex rw A0 size=1..1
1.3.6.1.4.1.32473.12.7.1.3.0 gauge rw 600 range=60..86400
# SSL certificate file: server address, certificate and key paths, the file
# action (1 other, 2 inactive, 3 start, 4 delete; reads other) and what is
# loaded (1 none, 2 rsa, 3 dsa; a device rule).
1.3.6.1.4.1.32473.12.7.2.1.0 ipaddress rw 0.0.0.0
1.3.6.1.4.1.32473.12.7.2.2.0 string rw "" size=0..64
1.3.6.1.4.1.32473.12.7.2.3.0 string rw "" size=0..64
1.3.6.1.4.1.32473.12.7.2.4.0 integer rw 1 enum=1,2,3,4
1.3.6.1.4.1.32473.12.7.2.5.0 integer ro 1
# 802.1X guest VLAN: none configured (its name names a static VLAN).
1.3.6.1.4.1.32473.12.30.1.1.0 string rw "" size=0..32
1.3.6.1.4.1.32473.12.30.1.2.0 hex rw 00:00:00:00:00:00:00:00 portlist=8
1.3.6.1.4.1.32473.12.30.1.3.0 integer rw 1 enum=1,2
# MAC-based access: state 1 disabled, 2 enabled; method 1 local, 2 radius;
# the local password; the guest VLAN (none) and its member ports; the
# delete state and the clear-all action (both actions, device rules).
1.3.6.1.4.1.32473.12.35.1.1.0 integer rw 1 enum=1,2
1.3.6.1.4.1.32473.12.35.1.2.0 integer rw 1 enum=1,2
1.3.6.1.4.1.32473.12.35.1.3.0 string rw "mba-local" size=0..16
1.3.6.1.4.1.32473.12.35.1.4.0 string rw "" size=0..32
1.3.6.1.4.1.32473.12.35.1.5.0 hex rw 00:00:00:00:00:00:00:00 portlist=8
1.3.6.1.4.1.32473.12.35.1.7.0 integer rw 1 enum=1,2
1.3.6.1.4.1.32473.12.35.1.8.0 integer rw 1 enum=1,2
# ARP spoofing prevention: protected gateways by IP and MAC address; the
# port list has a bit per port of the switch, three octets.
table 1.3.6.1.4.1.32473.12.62.3.1.1 ipv4,mac rowstatus=4  # gateway entry
column 1.3.6.1.4.1.32473.12.62.3.1.1.3 hex rc 00:00:00 portlist=3
column 1.3.6.1.4.1.32473.12.62.3.1.1.4 integer rc -
1.3.6.1.4.1.32473.12.62.3.1.1.3.10.90.90.254.0.26.43.0.0.254 hex rc FF:FF:C0
1.3.6.1.4.1.32473.12.62.3.1.1.4.10.90.90.254.0.26.43.0.0.254 integer rc 1
