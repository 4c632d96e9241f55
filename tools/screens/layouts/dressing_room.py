"""The layouts of the dressing room."""


def build(out):
    pass
