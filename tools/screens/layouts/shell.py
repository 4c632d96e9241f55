"""The layouts of the application shell."""


def build(out):
    pass
