"""A session bus of a test's own: the configuration dbus-daemon reads, made
from session-bus.conf.in beside this file (the installed check's shell
script fills the same template with sed)."""

import pathlib

TEMPLATE = pathlib.Path(__file__).with_name("session-bus.conf.in")


def write_config(path, bus_dir, service_dir):
    """Writes a configuration to path for a bus that listens in bus_dir and
    starts the services whose files lie in service_dir."""
    text = TEMPLATE.read_text().replace("@BUS_DIR@", str(bus_dir)).replace("@SERVICE_DIR@", str(service_dir))
    pathlib.Path(path).write_text(text)
